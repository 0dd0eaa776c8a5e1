#include "toolkit/ApplicationStyle.h"

#include "toolkit/Palette.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace toolkit {

namespace {

#ifdef Q_OS_WASM
// A standard icon of the base style, read from its pictures when first drawn
// or asked about rather than when it is made. Every answer is the real icon's.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* base, QStyle::StandardPixmap which, const QWidget* widget)
        : base_(base), which_(which), widget_(widget)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap shown = pixmap(size, mode, state);
        return shown.isNull() ? QSize() : shown.size();
    }
    // At a ratio of 1 the real icon passes the size to its own engine unchanged.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon& icon()
    {
        if (!read_) {
            icon_ = base_ ? base_->standardIcon(which_, nullptr, widget_) : QIcon();
            read_ = true;
        }
        return icon_;
    }

    QPointer<const QStyle> base_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    QIcon icon_;
    bool read_ = false;
};
#endif

class ApplicationStyle : public QProxyStyle {
public:
    // Fusion draws every face, frame and text in the palette's colours; styles
    // that bring colours of their own would put our black texts on dark faces.
    ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QPalette standardPalette() const override { return lightPalette(); }

    // Whatever palette the desktop's theme offers, the colours are ours. The
    // resolve mask stays as Qt gave it, so that the application's palette stays
    // Qt's own and every window shares it rather than keeping a copy.
    using QProxyStyle::polish;
    void polish(QPalette& palette) override
    {
        const QPalette::ResolveMask mask = palette.resolveMask();
        palette = lightPalette();
        palette.setResolveMask(mask);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_TabWidgetTabContents || !widget)
            return rect;
        const int top = std::max(rect.top(), tabRowHeight);
        return QRect(pageEdge, top, widget->width() - 2 * pageEdge, widget->height() - pageEdge - top);
    }

    // A face with a taller line would otherwise push the pages down.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            result.setHeight(std::min(result.height(), tabRowHeight));
        return result;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_RadioButtonLabelSpacing)
            return value;
        const int indicator = QProxyStyle::pixelMetric(PM_ExclusiveIndicatorWidth, option, widget);
        return std::max(radioTextLeft - indicator, 2);
    }

#ifdef Q_OS_WASM
    // Every menu bar makes the picture of its extension button, which shows only
    // when the menus do not fit; reading it would hold up the web page's first
    // frame. The page has no icon theme to change it meanwhile.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new DeferredStandardIcon(baseStyle(), which, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
#endif

private:
    static constexpr int tabRowHeight = 24;
    static constexpr int pageEdge = 4;
    static constexpr int radioTextLeft = 17;
};

} // namespace

QStyle* applicationStyle()
{
    static QPointer<ApplicationStyle> style;
    if (!style) {
        style = new ApplicationStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace toolkit

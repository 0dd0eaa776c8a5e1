#include "toolkit/RadioGroup.h"

#include "toolkit/access/AccessibleFactory.h"
#include "toolkit/ApplicationStyle.h"
#include "toolkit/Bevel.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit {

namespace {

// An item of a radio group. Its text is clipped where its column ends, as in
// classic radio groups, and a little before, so that a long text never runs
// up to the next column's button and reads as one with it.
class RadioItem : public QRadioButton {
public:
    RadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent)
    {
        setStyle(applicationStyle());
    }

    static constexpr int gapBeforeNextColumn = 3;

protected:
    // Home and End go to the first and the last item, as the arrows go on by one.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
            const auto siblings = group().findChildren<RadioItem*>(Qt::FindDirectChildrenOnly);
            if (!siblings.isEmpty())
                (event->key() == Qt::Key_Home ? siblings.front() : siblings.back())->setFocus(Qt::TabFocusReason);
            return;
        }
        QRadioButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.setClipRect(rect().adjusted(0, 0, -gapBeforeNextColumn, 0));
        painter.drawControl(QStyle::CE_RadioButton, option);
    }

private:
    QWidget& group() const { return *parentWidget(); }
};

// Qt ties each radio button to its group box as its label, and Orca names the
// group again with every button it reaches. Without it the group is heard
// once, as the panel the focus enters (on Windows NVDA and Narrator name a
// group by that role too). The place among the items comes from the items
// being the group's only children.
class AccessibleRadioItem : public QAccessibleWidget {
public:
    explicit AccessibleRadioItem(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        const QObject* group = widget()->parent();
        related.removeIf([group](const auto& pair) {
            return pair.second & QAccessible::Label && pair.first->object() == group;
        });
        return related;
    }

    QStringList actionNames() const override { return {toggleAction(), QAccessibleWidget::setFocusAction()}; }

    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* radioItemInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QRadioButton") || !qobject_cast<RadioGroup*>(object->parent()))
        return nullptr;
    return new AccessibleRadioItem(static_cast<QRadioButton*>(object));
}


} // namespace

RadioGroup::RadioGroup(const QString& objectName, const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), columns_(std::max(columns, 1))
{
    useAccessibleFactory<radioItemInterface>();
    setObjectName(objectName);
    buttons_.setExclusive(true);
    for (const QString& text : items) {
        auto* button = new RadioItem(text, this);
        button->setObjectName(objectName + QStringLiteral("Item") + QString::number(items_.size()));
        buttons_.addButton(button, static_cast<int>(items_.size()));
        items_.append(button);
    }
    connect(&buttons_, &QButtonGroup::buttonToggled, this, &RadioGroup::moveTabStop);
    moveTabStop();
    placeItems();
}

int RadioGroup::itemIndex() const { return buttons_.checkedId(); }

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    placeItems();
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placeItems();
}

// Column by column: rows = ceil(n / columns); the rows share the height below
// the caption line, and what is left over is split above and below them.
void RadioGroup::placeItems()
{
    const int n = count();
    if (n == 0)
        return;
    const int rows = (n + columns_ - 1) / columns_;
    const int captionLine = QFontMetrics(font()).height();
    const int itemWidth = (width() - 10) / columns_;
    const int rowsHeight = height() - captionLine - 5;
    const int itemHeight = rowsHeight / rows;
    const int firstTop = captionLine + 1 + (rowsHeight % rows) / 2;
    for (int k = 0; k < n; ++k) {
        const int column = k / rows;
        const int row = k % rows;
        items_[k]->setGeometry(8 + column * itemWidth, firstTop + row * itemHeight, itemWidth, itemHeight);
    }
}

// The caption sits on the frame's top line, where the item layout expects it;
// the style's own group box would put it above the line, over the first row.
// The line breaks off around the caption rather than a box being painted under
// it, so the caption lies on whatever the group stands on, as a tab page's
// lighter face.
void RadioGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;
    const QString caption = title();
    const QRect captionArea(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.setClipRegion(QRegion(rect()).subtracted(captionArea));
    drawEtchedFrame(painter, QRect(0, lineTop, width(), height() - lineTop), palette());
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionArea, Qt::AlignCenter, caption);
}

void RadioGroup::moveTabStop()
{
    QAbstractButton* stop = buttons_.checkedButton();
    if (!stop && !items_.isEmpty())
        stop = items_.front();
    for (QRadioButton* button : items_)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace toolkit

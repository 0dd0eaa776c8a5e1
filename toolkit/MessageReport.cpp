#include "toolkit/MessageReport.h"

#include "toolkit/Form.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {

QString& titleStorage()
{
    static QString title;
    return title;
}

MessageObserver& observerStorage()
{
    static MessageObserver observer;
    return observer;
}

QString withFullStop(const QString& text)
{
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        return text + u'.';
    return text;
}

// A short text would make the box narrower than its own caption, which the
// title bar would then cut short.
void keepCaptionVisible(QMessageBox& box)
{
    constexpr int titleBarButtonsWidth = 96;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + titleBarButtonsWidth;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

void showBox(const Message& message, QMessageBox::Icon icon, QWidget* owner)
{
    if (const MessageObserver& observer = observerStorage()) {
        observer(message);
        return;
    }
    QMessageBox box(icon, message.caption, message.text, QMessageBox::NoButton, owner);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setObjectName(QStringLiteral("MessageBox"));
    keepCaptionVisible(box);
    if (!owner) {
        box.adjustSize();
        centreOnDesktop(box);
    }
    box.exec();
}

} // namespace

void setApplicationTitle(const QString& title) { titleStorage() = title; }
QString applicationTitle() { return titleStorage(); }

void showAdvisory(const QString& text)
{
    showBox({Message::Kind::Advisory, applicationTitle(), text}, QMessageBox::NoIcon, nullptr);
}

void reportFailure(const QString& failureText)
{
    showBox({Message::Kind::Error, applicationTitle(), withFullStop(failureText)}, QMessageBox::Critical,
            QApplication::activeWindow());
}

void setMessageObserver(MessageObserver observer) { observerStorage() = std::move(observer); }

} // namespace toolkit

#include "toolkit/MessageReport.h"

#include "toolkit/Form.h"
#include "toolkit/access/AccessibleText.h"
#include "toolkit/access/Introduction.h"
#include "toolkit/access/SpokenForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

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
    // Compares character codes: letters, digits and "?" come after "." and get a full stop, while
    // "!" and ")" come before it and do not.
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        return text + u'.';
    return text;
}

// Both count UTF-16 units. Two kept ends and the ellipsis make at most 30 + 1 + 30 = 61, below the
// limit of 64, so shortening never lengthens a text.
constexpr qsizetype kLongestQuotedInFull = 64;
constexpr qsizetype kQuotedEndKept = 30;

// The beginning and end of a long text, never splitting a surrogate pair.
QString shortenedInTheMiddle(QStringView text)
{
    if (text.size() <= kLongestQuotedInFull)
        return text.toString();
    qsizetype headLength = kQuotedEndKept;
    if (text[headLength - 1].isHighSurrogate())
        --headLength;
    qsizetype tailFrom = text.size() - kQuotedEndKept;
    if (text[tailFrom].isLowSurrogate())
        ++tailFrom;
    QString shortened = text.first(headLength).toString();
    shortened += QChar(u'\u2026');
    shortened += text.sliced(tailFrom);
    return shortened;
}

QString withControlPictures(QString text)
{
    for (QChar& character : text) {
        // A tab (0x09) becomes U+2409, one character for one.
        if (character.unicode() < 0x20)
            character = QChar(char16_t(0x2400 + character.unicode()));
        else if (character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            character = QChar(u'\u2424');
    }
    return text;
}

// Left-to-right isolate around the part. Isolates the part opens or closes
// itself are balanced first, so that it can neither end ours early nor keep
// the rest of the message inside one of its own.
QString isolated(const QString& part)
{
    constexpr QChar isolateEnd(u'\u2069');
    qsizetype depth = 0;
    qsizetype lowest = 0;
    for (QChar character : part) {
        if (character == u'\u2066' || character == u'\u2067' || character == u'\u2068')
            ++depth;
        else if (character == isolateEnd)
            lowest = std::min(lowest, --depth);
    }
    // A lone closing mark gives depth -1 and lowest -1, so two openers go in front and one closer
    // behind. A lone opener gives 1 and 0: one in front, two behind.
    return QString(1 - lowest, QChar(u'\u2066')) + part + QString(depth - lowest + 1, isolateEnd);
}

// A short text would make the box narrower than its own caption, which the
// title bar would then cut short.
void keepCaptionVisible(QMessageBox& box)
{
    constexpr int titleBarButtonsWidth = 96;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + titleBarButtonsWidth;
    // The spacer spans every column of a new last row, so the layout itself asks for the width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

void showBox(const Message& message, QMessageBox::Icon icon)
{
    if (const MessageObserver& observer = observerStorage()) {
        observer(message);
        return;
    }
    useAccessibleTexts();
    QMessageBox box(icon, message.caption, shownText(message), QMessageBox::NoButton, message.owner);
    box.setTextFormat(Qt::PlainText);
    if (message.kind == Message::Kind::ToCopy) {
        box.setInformativeText(message.toCopy);
        for (QLabel* label : box.findChildren<QLabel*>()) {
            label->setTextFormat(Qt::PlainText);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        // The address is a stop of its own, where a reader hears it and Ctrl+C copies it.
        if (auto* address = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            address->setFocusPolicy(Qt::StrongFocus);
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setObjectName(QStringLiteral("MessageBox"));
    keepCaptionVisible(box);
    // Qt would place an owned box over its owner; the advisory one stands in
    // the middle of the screen.
    if (message.kind == Message::Kind::Advisory || !message.owner) {
        box.adjustSize();
        centreOnDesktop(box);
    }
    giveSpokenNames(box);
    if (message.owner)
        introduceOnlyOnOpening(*message.owner->window());
    runModally(box);
}

} // namespace

void setApplicationTitle(const QString& title) { titleStorage() = title; }
QString applicationTitle() { return titleStorage(); }

void showAdvisory(QWidget* owner, const QString& text)
{
    Message message{Message::Kind::Advisory, applicationTitle(), text};
    message.owner = owner;
    showBox(message, QMessageBox::NoIcon);
}

void reportFailure(QWidget* owner, const QString& failureText, qsizetype quotedFrom, qsizetype quotedLength)
{
    // The full stop goes at the very end, so the quoted positions still fit the text.
    Message message{Message::Kind::Error, applicationTitle(), withFullStop(failureText), quotedFrom, quotedLength};
    message.owner = owner;
    showBox(message, QMessageBox::Critical);
}

void showCopyable(QWidget* owner, const QString& text, const QString& toCopy)
{
    Message message{Message::Kind::ToCopy, applicationTitle(), text};
    message.owner = owner;
    message.toCopy = toCopy;
    showBox(message, QMessageBox::NoIcon);
}

QString shownText(const Message& message)
{
    const QStringView text(message.text);
    const qsizetype quotedEnd = message.quotedFrom + message.quotedLength;
    if (message.quotedLength <= 0 || message.quotedFrom < 0 || quotedEnd > text.size())
        return message.text;
    QString shown(1, QChar(u'\u200E'));
    shown += text.first(message.quotedFrom);
    // Isolating comes last, so that the marks are balanced for what shortening has left and are
    // not themselves cut away.
    shown += isolated(withControlPictures(shortenedInTheMiddle(text.sliced(message.quotedFrom, message.quotedLength))));
    shown += text.sliced(quotedEnd);
    return shown;
}

void setMessageObserver(MessageObserver observer) { observerStorage() = std::move(observer); }

} // namespace toolkit

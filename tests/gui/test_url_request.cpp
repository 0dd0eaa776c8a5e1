#include "tests/gui/FakeXdgMime.h"
#include "toolkit/Form.h"
#include "toolkit/MessageReport.h"
#include "toolkit/UrlOpener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>

namespace {

// Shows the window modally, lets `whileOpen` act once it is up, then closes it
// as the user would. Returns whether it opened.
bool openedAndClosed(toolkit::Form& window, const std::function<void()>& whileOpen = {})
{
    bool opened = false;
    QObject thisCall;
    QTimer::singleShot(0, &thisCall, [&] {
        opened = QApplication::activeModalWidget() == &window;
        if (whileOpen)
            whileOpen();
        window.close();
    });
    window.ShowModal();
    return opened;
}

// On a real desktop the window manager places a window before it shows it;
// a busy one takes its time.
bool shownAndSettled(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window, 30000))
        return false;
    QTest::qWait(10);
    return true;
}

// Stands in for the desktop's mail program behind Qt's URL service.
class MailHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class ToolkitFormsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { toolkit::setApplicationTitle(QStringLiteral("Стародавки")); }

    void reopensWhereItWasLeft_data()
    {
        QTest::addColumn<toolkit::Frame>("frame");
        QTest::addColumn<bool>("movedWhileOpen");
        QTest::newRow("dialog, left where it opened") << toolkit::Frame::Dialog << false;
        QTest::newRow("sizeable, left where it opened") << toolkit::Frame::Sizeable << false;
        QTest::newRow("dialog, moved by the user") << toolkit::Frame::Dialog << true;
        QTest::newRow("sizeable, moved by the user") << toolkit::Frame::Sizeable << true;
    }

    // On a real desktop (QT_QPA_PLATFORM=xcb with a window manager) this is the
    // race that made windows creep down by their title bar now and then.
    void reopensWhereItWasLeft()
    {
        QFETCH(toolkit::Frame, frame);
        QFETCH(bool, movedWhileOpen);
        toolkit::Form window(QStringLiteral("Form"), QStringLiteral("Меры объема"), QSize(433, 207), frame);
        QRect firstPlace;
        QVERIFY(openedAndClosed(window, [&] {
            QVERIFY(shownAndSettled(window));
            if (movedWhileOpen) {
                const QPoint target = window.pos() + QPoint(-37, 23);
                window.move(target);
                QTRY_COMPARE(window.pos(), target);
            }
            firstPlace = window.geometry();
        }));
        const int reopenings = qEnvironmentVariableIntValue("FORM_REOPENINGS") > 0
                                   ? qEnvironmentVariableIntValue("FORM_REOPENINGS")
                                   : 20;
        int moved = 0;
        QRect place;
        for (int i = 0; i < reopenings; ++i) {
            QVERIFY(openedAndClosed(window, [&] {
                QVERIFY(shownAndSettled(window));
                place = window.geometry();
            }));
            if (place != firstPlace)
                ++moved;
        }
        QVERIFY2(moved == 0, qPrintable(QStringLiteral("%1 of %2 reopenings moved the window, last to %3,%4 from %5,%6")
                                            .arg(moved)
                                            .arg(reopenings)
                                            .arg(place.x())
                                            .arg(place.y())
                                            .arg(firstPlace.x())
                                            .arg(firstPlace.y())));
    }

#ifndef Q_OS_WIN
    // What the desktop answers for mailto: decides; only a clear "none" keeps
    // the request from Qt's URL service.
    void requestFollowsTheDesktopsAnswer_data()
    {
        QTest::addColumn<bool>("queryExists");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a mail program") << true << QByteArray("thunderbird.desktop\\n") << 0 << true;
        QTest::newRow("none") << true << QByteArray("") << 0 << false;
        QTest::newRow("none, a bare line") << true << QByteArray("\\n") << 0 << false;
        QTest::newRow("the query fails") << true << QByteArray("") << 3 << true;
        QTest::newRow("no xdg-mime") << false << QByteArray() << 0 << true;
    }

    void requestFollowsTheDesktopsAnswer()
    {
        QFETCH(bool, queryExists);
        QFETCH(QByteArray, answer);
        QFETCH(int, exitCode);
        QFETCH(bool, opened);
        testsupport::FakeXdgMime desktop(queryExists ? std::optional(answer) : std::nullopt, exitCode);
        MailHandler handler;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &handler, "open");
        const bool result = toolkit::openUrl(nullptr, QStringLiteral("mailto:dev@example.org?subject=Добрый%20день!"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(result, opened);
        QCOMPARE(handler.urls.size(), opened ? 1 : 0);
        if (queryExists)
            QCOMPARE(desktop.lastArguments(), QByteArray("query default x-scheme-handler/mailto"));
    }
#endif

    void testsAnswerInsteadOfTheDesktop()
    {
        QList<QString> requests;
        toolkit::setUrlOpener([&](QWidget*, const QString& url) {
            requests.append(url);
            return false;
        });
        const bool result = toolkit::openUrl(nullptr, QStringLiteral("mailto:dev@example.org"));
        toolkit::setUrlOpener({});
        QVERIFY(!result);
        QCOMPARE(requests, QList<QString>{QStringLiteral("mailto:dev@example.org")});
    }

    // The address must be the box's own selectable text, not rich text that a
    // "<" in it could turn into markup.
    void copyableTextIsSelectableInABoxOfTheOwner()
    {
        struct ShownLabel {
            QString text;
            Qt::TextFormat format;
            Qt::TextInteractionFlags flags;
        };
        QWidget owner;
        owner.show();
        bool shown = false;
        QString caption;
        QWidget* parent = nullptr;
        bool modal = false;
        QList<ShownLabel> labels;
        QString selected;
        QObject thisCall;
        QTimer::singleShot(0, &thisCall, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            caption = box->windowTitle();
            parent = box->parentWidget();
            modal = box->isModal();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue;
                labels.append({label->text(), label->textFormat(), label->textInteractionFlags()});
                label->setSelection(0, int(label->text().size()));
                selected = label->selectedText();
            }
            box->buttons().front()->click();
        });
        toolkit::showCopyable(&owner, QStringLiteral("Адресъ:"), QStringLiteral("<dev@example.org>"));
        QVERIFY(shown);
        QCOMPARE(caption, QStringLiteral("Стародавки"));
        QCOMPARE(parent, &owner);
        QVERIFY(modal);
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.front().text, QStringLiteral("Адресъ:"));
        QCOMPARE(labels.back().text, QStringLiteral("<dev@example.org>"));
        for (const ShownLabel& label : labels) {
            QCOMPARE(label.format, Qt::PlainText);
            QVERIFY(label.flags.testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        }
        QCOMPARE(selected, QStringLiteral("<dev@example.org>"));
    }
};

QTEST_MAIN(ToolkitFormsTest)
#include "test_toolkit_forms.moc"

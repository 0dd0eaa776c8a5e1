#include "tests/gui/FakeDesktop.h"
#include "toolkit/MessageReport.h"
#include "toolkit/UrlOpener.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifndef Q_OS_WIN
#include <errno.h>
#include <signal.h>
#endif

#include <memory>
#include <optional>

#ifndef Q_OS_WIN
namespace {

// Whether a process runs. A zombie has ended: an orphan's new parent need not
// take its exit at once, or at all.
bool running(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return ::kill(pid, 0) == 0;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end < 0 || line.mid(end + 2, 1) != "Z";
}

} // namespace
#endif

// The URL request and the box that offers what to copy instead.
class UrlRequestTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { toolkit::setApplicationTitle(QStringLiteral("Стародавки")); }

#ifndef Q_OS_WIN
    // What the desktop answers for mailto: decides where the answer means
    // something; only a clear "none" from a desktop that goes by the shared
    // MIME defaults keeps the request from Qt's URL service.
    void requestFollowsTheDesktopsAnswer_data()
    {
        QTest::addColumn<QByteArrayList>("session"); // the desktop's variables
        QTest::addColumn<bool>("queryExists");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("asked"); // whether xdg-mime is asked at all
        QTest::addColumn<bool>("opened");
        const QByteArrayList none;
        QTest::newRow("a mail program") << none << true << QByteArray("thunderbird.desktop\\n") << 0 << true << true;
        QTest::newRow("none") << none << true << QByteArray("") << 0 << true << false;
        QTest::newRow("none, a bare line") << none << true << QByteArray("\\n") << 0 << true << false;
        QTest::newRow("the query fails") << none << true << QByteArray("") << 3 << true << true;
        QTest::newRow("no xdg-mime") << none << false << QByteArray() << 0 << false << true;
        // xdg-open hands mailto: to the desktop's own opener, which keeps its
        // own mail program (exo-open, gio open, kde-open): no question, the request goes.
        QTest::newRow("none, on XFCE") << QByteArrayList{"XDG_CURRENT_DESKTOP=XFCE"} << true << QByteArray("") << 0
                                       << false << true;
        QTest::newRow("none, on GNOME Classic")
            << QByteArrayList{"XDG_CURRENT_DESKTOP=GNOME-Classic:GNOME"} << true << QByteArray("") << 0 << false << true;
        QTest::newRow("none, on KDE") << QByteArrayList{"XDG_CURRENT_DESKTOP=KDE"} << true << QByteArray("") << 0
                                      << false << true;
        QTest::newRow("none, an XFCE session named the old way")
            << QByteArrayList{"DESKTOP_SESSION=xfce"} << true << QByteArray("") << 0 << false << true;
        QTest::newRow("none, a KDE session named the old way")
            << QByteArrayList{"KDE_FULL_SESSION=true"} << true << QByteArray("") << 0 << false << true;
        QTest::newRow("none, in a sandbox") << QByteArrayList{"SNAP=/snap/starodavki/1"} << true << QByteArray("")
                                            << 0 << false << true;
        // xdg-open's generic method goes by the same defaults as xdg-mime.
        QTest::newRow("none, on LXQt") << QByteArrayList{"XDG_CURRENT_DESKTOP=LXQt"} << true << QByteArray("") << 0
                                       << true << false;
        QTest::newRow("none, on a desktop xdg-open does not know")
            << QByteArrayList{"XDG_CURRENT_DESKTOP=i3"} << true << QByteArray("") << 0 << true << false;
        QTest::newRow("none, an LXDE session named the old way")
            << QByteArrayList{"DESKTOP_SESSION=LXDE"} << true << QByteArray("") << 0 << true << false;
    }

    void requestFollowsTheDesktopsAnswer()
    {
        QFETCH(QByteArrayList, session);
        QFETCH(bool, queryExists);
        QFETCH(QByteArray, answer);
        QFETCH(int, exitCode);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        testsupport::FakeXdgMime desktop(queryExists ? std::optional(answer) : std::nullopt, exitCode, 0, session);
        testsupport::MailHandler handler;
        bool nothingOpens = false;
        QWidget owner; // the answer's context, gone with the row
        toolkit::openUrl(&owner, QStringLiteral("mailto:dev@example.org?subject=Добрый%20день!"),
                         [&nothingOpens] { nothingOpens = true; });
        // Never from within the call.
        QVERIFY(!nothingOpens);
        QTRY_VERIFY_WITH_TIMEOUT(nothingOpens || !handler.urls.isEmpty(), 10000);
        QCOMPARE(nothingOpens, !opened);
        QCOMPARE(handler.urls.size(), opened ? 1 : 0);
        if (opened) {
            QCOMPARE(handler.urls.front().toEncoded(),
                     QByteArray("mailto:dev@example.org?subject=%D0%94%D0%BE%D0%B1%D1%80%D1%8B%D0%B9%20%D0%B4%D0%B5"
                                "%D0%BD%D1%8C!"));
        }
        QCOMPARE(desktop.lastArguments(), asked ? QByteArray("query default x-scheme-handler/mailto") : QByteArray());
    }

    // A desktop that does not answer: the call returns at once, the program's
    // loop goes on, and after a few seconds the request goes out as before.
    void aSilentDesktopGetsTheRequestAfterAWhile()
    {
        testsupport::FakeXdgMime desktop(QByteArray(""), 0, 30);
        testsupport::MailHandler handler;
        bool nothingOpens = false;
        QWidget owner;
        QElapsedTimer clock;
        clock.start();
        toolkit::openUrl(&owner, QStringLiteral("mailto:dev@example.org"), [&nothingOpens] { nothingOpens = true; });
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY(desktop.lastProcessId() != 0);
        QTRY_COMPARE_WITH_TIMEOUT(handler.urls.size(), 1, 10000);
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(handler.urls.front(), QUrl(QStringLiteral("mailto:dev@example.org")));
        // The query that never answered is ended.
        const auto pid = static_cast<pid_t>(desktop.lastProcessId());
        QTRY_VERIFY(::kill(pid, 0) == -1 && errno == ESRCH);
        QVERIFY(!nothingOpens);
    }

    // Whoever asked may go before the desktop answers: its query ends with it,
    // nothing is sent for it and nothing calls back into it.
    void theQueryGoesWithItsOwner()
    {
        testsupport::FakeXdgMime desktop(QByteArray(""), 0, 30);
        testsupport::MailHandler handler;
        bool nothingOpens = false;
        auto owner = std::make_unique<QWidget>();
        toolkit::openUrl(owner.get(), QStringLiteral("mailto:dev@example.org"),
                         [&nothingOpens] { nothingOpens = true; });
        QTRY_VERIFY(desktop.lastProcessId() != 0);
        const auto pid = static_cast<pid_t>(desktop.lastProcessId());
        QCOMPARE(::kill(pid, 0), 0);
        owner.reset();
        // Ended and its exit taken at once, not left running or unreaped.
        QVERIFY(::kill(pid, 0) == -1 && errno == ESRCH);
        // Past the time after which a silent desktop gets the request.
        QTest::qWait(3500);
        QVERIFY(handler.urls.isEmpty());
        QVERIFY(!nothingOpens);
    }

    // The programs a query starts start their own: those end with it too,
    // whether the desktop is silent past the patience or the owner goes first.
    void theQueryLeavesNoProcessBehind_data()
    {
        QTest::addColumn<QString>("program"); // the one that waits on a child
        QTest::addColumn<QByteArrayList>("session");
        QTest::addColumn<bool>("ownerGoes");
        const QByteArrayList probed; // no desktop named: xdg-open's probes run first
        const QByteArrayList lxqt{"XDG_CURRENT_DESKTOP=LXQt"};
        QTest::newRow("dbus-send, silent") << QStringLiteral("dbus-send") << probed << false;
        QTest::newRow("xprop, its owner goes") << QStringLiteral("xprop") << probed << true;
        QTest::newRow("xdg-mime, silent") << QStringLiteral("xdg-mime") << lxqt << false;
        QTest::newRow("xdg-mime, its owner goes") << QStringLiteral("xdg-mime") << lxqt << true;
    }

    void theQueryLeavesNoProcessBehind()
    {
        QFETCH(QString, program);
        QFETCH(QByteArrayList, session);
        QFETCH(bool, ownerGoes);
        testsupport::FakeXdgMime desktop(std::nullopt, 0, 0, session);
        desktop.addWaitingProgram(program);
        testsupport::MailHandler handler;
        auto owner = std::make_unique<QWidget>();
        toolkit::openUrl(owner.get(), QStringLiteral("mailto:dev@example.org"));
        QTRY_VERIFY(desktop.childProcessId() != 0);
        const auto child = static_cast<pid_t>(desktop.childProcessId());
        QVERIFY(running(child));
        if (ownerGoes)
            owner.reset();
        else
            QTRY_COMPARE_WITH_TIMEOUT(handler.urls.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!running(child), 2000);
    }

    // The sandbox's mark counts only in the runtime folder the session names:
    // one in the working folder decides nothing.
    void aSandboxIsKnownByItsRuntimeFolderOnly_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("runtime"); // XDG_RUNTIME_DIR; nullopt: the marked folder
        QTest::addColumn<bool>("opened");
        QTest::newRow("in the runtime folder") << std::optional<QByteArray>() << true;
        QTest::newRow("in the working folder, no runtime folder") << std::optional(QByteArray()) << false;
        QTest::newRow("in the working folder, named relatively") << std::optional(QByteArray(".")) << false;
    }

    void aSandboxIsKnownByItsRuntimeFolderOnly()
    {
        QFETCH(std::optional<QByteArray>, runtime);
        QFETCH(bool, opened);
        QTemporaryDir marked;
        QFile mark(marked.filePath(QStringLiteral("flatpak-info")));
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.close();
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(marked.path()));
        const auto restore = qScopeGuard([&working] { QDir::setCurrent(working); });
        // LXQt goes by xdg-mime's answer, here none, unless in a sandbox.
        testsupport::FakeXdgMime desktop(QByteArray(""), 0, 0,
                                         {"XDG_CURRENT_DESKTOP=LXQt",
                                          "XDG_RUNTIME_DIR=" + runtime.value_or(marked.path().toUtf8())});
        testsupport::MailHandler handler;
        bool nothingOpens = false;
        QWidget owner;
        toolkit::openUrl(&owner, QStringLiteral("mailto:dev@example.org"), [&nothingOpens] { nothingOpens = true; });
        QTRY_VERIFY_WITH_TIMEOUT(nothingOpens || !handler.urls.isEmpty(), 10000);
        QCOMPARE(handler.urls.size(), opened ? 1 : 0);
        QCOMPARE(desktop.lastArguments(), opened ? QByteArray() : QByteArray("query default x-scheme-handler/mailto"));
    }
#endif

    // The answer that nothing opens the URL comes back later, from the event
    // loop, for the window that asked, and not once it is gone.
    void nothingOpensItComesLaterAndOnlyToAnOwnerStillThere()
    {
        toolkit::setUrlOpener([](QWidget*, const QString&) { return false; });
        const auto restore = qScopeGuard([] { toolkit::setUrlOpener({}); });
        int calls = 0;
        auto owner = std::make_unique<QWidget>();
        toolkit::openUrl(owner.get(), QStringLiteral("mailto:dev@example.org"), [&calls] { ++calls; });
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        toolkit::openUrl(owner.get(), QStringLiteral("mailto:dev@example.org"), [&calls] { ++calls; });
        owner.reset();
        QTest::qWait(100);
        QCOMPARE(calls, 1);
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
        QMessageBox::Icon icon = QMessageBox::Critical;
        QStringList buttons;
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
            icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                buttons.append(button->text());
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
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.front().text, QStringLiteral("Адресъ:"));
        QCOMPARE(labels.back().text, QStringLiteral("<dev@example.org>"));
        for (const ShownLabel& label : labels) {
            QCOMPARE(label.format, Qt::PlainText);
            QVERIFY(label.flags.testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        }
        QCOMPARE(selected, QStringLiteral("<dev@example.org>"));
    }

    // Like every box: a short text does not cut its caption short.
    void copyableBoxKeepsItsCaptionVisible()
    {
        const QString longTitle = QStringLiteral("Стародавки, переводчикъ старыхъ меръ длины, веса и объема");
        toolkit::setApplicationTitle(longTitle);
        const auto restore = qScopeGuard([] { toolkit::setApplicationTitle(QStringLiteral("Стародавки")); });
        int width = 0;
        int captionWidth = 0;
        QObject thisCall;
        QTimer::singleShot(0, &thisCall, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            captionWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
            box->buttons().front()->click();
        });
        toolkit::showCopyable(nullptr, QStringLiteral("Адресъ:"), QStringLiteral("a@b"));
        QVERIFY(captionWidth > 0);
        QVERIFY2(width >= captionWidth + 96, qPrintable(QStringLiteral("%1 for %2").arg(width).arg(captionWidth)));
    }

    // Tests see it as they see every other message, and no box opens then.
    void copyableBoxIsSeenByTheMessageObserver()
    {
        QList<toolkit::Message> seen;
        toolkit::setMessageObserver([&seen](const toolkit::Message& message) { seen.append(message); });
        const auto restore = qScopeGuard([] { toolkit::setMessageObserver({}); });
        QWidget owner;
        toolkit::showCopyable(&owner, QStringLiteral("Адресъ:"), QStringLiteral("dev@example.org"));
        QCOMPARE(seen.size(), 1);
        const toolkit::Message& message = seen.front();
        QCOMPARE(message.kind, toolkit::Message::Kind::ToCopy);
        QCOMPARE(message.caption, QStringLiteral("Стародавки"));
        QCOMPARE(message.text, QStringLiteral("Адресъ:"));
        QCOMPARE(message.toCopy, QStringLiteral("dev@example.org"));
        QCOMPARE(message.owner, &owner);
    }
};

QTEST_MAIN(UrlRequestTest)
#include "test_url_request.moc"

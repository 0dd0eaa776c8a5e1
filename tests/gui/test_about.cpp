/*
 * Drives the about and contact windows with key presses, clicks and a running event loop, then
 * compares their texts, geometry, pixels and mail requests with fixed values. The forms are
 * created once and shared by the tests, so a test that shows a window has to leave it closed for
 * the next. Mail requests are caught at one of two levels: UrlRecorder replaces the toolkit's
 * opener outright, while FakeXdgMime with MailHandler lets the real opener run and catches its
 * result at Qt's URL service. MessageRecorder collects the messages either route leads to. Modal
 * windows are worked from inside their own loop, by openedBy or a zero timer, because ShowModal
 * returns only after closing.
 */
#include "about/Unit1.h"
#include "about/Unit6.h"
#include "app/MainUnit.h"
#include "app/Program.h"
#include "tests/gui/FakeDesktop.h"
#include "tests/gui/TestSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureButton.h"
#include "toolkit/UrlOpener.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace starodavki;

namespace {

struct UrlRequest {
    // Compared as a pointer only; the request does not own the window.
    QWidget* owner;
    QString url;
};

// Stands in for the desktop while it lives and remembers every request.
class UrlRecorder {
public:
    UrlRecorder()
    {
        // The lambda holds a bare pointer to this recorder, so the recorder has to stay where it
        // was built, and its destructor must replace the opener before the list goes away.
        toolkit::setUrlOpener([this](QWidget* owner, const QString& url) {
            requests.append({owner, url});
            return answer;
        });
    }
    // Installs an empty opener, not the one that was there before, so recorders must not be
    // nested.
    ~UrlRecorder() { toolkit::setUrlOpener({}); }
    QList<UrlRequest> requests;
    // Read at each request, not at construction, so a test can set it after creating the recorder.
    bool answer = true; // false: nothing on the desktop can open it
};

// Counts the paint events a widget gets while it lives.
class PaintCounter : public QObject {
public:
    // Counting starts here and ends with this object, since Qt drops a destroyed event filter by
    // itself. The widget does not own the counter.
    PaintCounter(QWidget* widget, int& paints) : paints_(paints) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_;
        // The base class returns false, so the paint still reaches the widget; returning true
        // would swallow it.
        return QObject::eventFilter(watched, event);
    }

private:
    // Refers to the caller's variable so that the count can still be read after the counter is
    // destroyed; that variable must outlive the counter.
    int& paints_;
};

} // namespace

// Runs its private slots in the order they are declared, calling each _data slot before the test
// whose name it extends. Results seen inside a modal loop are mostly copied to locals and compared
// after the window has closed, because a failing QCOMPARE only returns from the function or lambda
// it stands in.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before the _data slots, which matters to labels_data and fixedSizes_data: they read the
    // form pointers while building their rows.
    void initTestCase()
    {
        windows_ = std::make_unique<testsupport::ProgramWindows>();
    }

    void cleanupTestCase() { windows_.reset(); }

    // Only the space in the subject is escaped; the Cyrillic letters, the exclamation mark and the
    // plus in an address stay as they are. An empty address still gives a well-formed request with
    // nothing between "mailto:" and "?".
    void mailtoUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "dev@example.org" << "mailto:dev@example.org?subject=Добрый%20день!";
        QTest::newRow("dots and plus") << "ivan.petrov+old@mail.example.com"
                                       << "mailto:ivan.petrov+old@mail.example.com?subject=Добрый%20день!";
        QTest::newRow("empty") << "" << "mailto:?subject=Добрый%20день!";
    }

    void mailtoUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        // The qualification is needed: inside the class the plain name means this test slot, not
        // the function under test.
        QCOMPARE(starodavki::mailtoUrl(address), url);
    }

    // Each against the address configured for it: with the default, different addresses a swap shows.
    void labelShowsOneAddressAndTheRequestCarriesTheOther()
    {
        QCOMPARE(EmailForm->Label1->text(),
                 QStringLiteral("Письмо разработчику Вы можете отправити по почте " BUILT_ADDRESS_SHOWN));
        UrlRecorder recorder;
        EmailForm->Button1->click();
        // Checked with no event loop in between, so the opener has to be called within the click
        // itself. Only its answer may come later.
        QCOMPARE(recorder.requests.size(), 1);
        QCOMPARE(recorder.requests.front().url, QStringLiteral("mailto:" BUILT_ADDRESS_MAILTO "?subject=Добрый%20день!"));
        QCOMPARE(recorder.requests.front().owner, static_cast<QWidget*>(EmailForm));
    }

#ifndef Q_OS_WIN
    // Without a stand-in the request goes to Qt's URL service, percent-encoded there.
    void requestReachesTheDesktopsUrlService()
    {
        // Has to be in place before openUrl, so that the query for a mail program finds an entry
        // name and the request goes on to the URL service.
        const testsupport::FakeXdgMime desktopWithMail(QByteArray("thunderbird.desktop"));
        testsupport::MailHandler handler;
        toolkit::openUrl(EmailForm, starodavki::mailtoUrl(QStringLiteral("dev@example.org")));
        // The request arrives through the event loop once the query is answered, hence the retry
        // instead of a plain comparison.
        QTRY_COMPARE(handler.urls.size(), 1);
        const QUrl& url = handler.urls.front();
        // Each Cyrillic letter becomes its two UTF-8 bytes: Д is U+0414, so %D0%94. The existing
        // %20 must stay %20 and not turn into %2520.
        QCOMPARE(url.toEncoded(),
                 QByteArray("mailto:dev@example.org?subject=%D0%94%D0%BE%D0%B1%D1%80%D1%8B%D0%B9%20%D0%B4%D0%B5%D0%BD%D1%8C!"));
        QCOMPARE(url.query(QUrl::FullyDecoded), QStringLiteral("subject=Добрый день!"));
    }

    // A desktop slow to say whether it has a mail program holds nothing up:
    // the window answers keys and paints, and its close box closes it at once.
    // Each request goes out when the desktop has not answered in a few seconds.
    void theWindowAnswersWhileTheDesktopIsAsked()
    {
        // The script turns into a 30-second sleep and never reaches its printf. That is longer
        // than the whole test may wait, so whatever goes out below does so without an answer.
        const testsupport::FakeXdgMime slowDesktop(QByteArray("thunderbird.desktop\\n"), 0, 30);
        testsupport::MailHandler handler;
        testsupport::MessageRecorder messages;
        QPushButton* write = EmailForm->Button1;
        int paints = 0;
        std::unique_ptr<PaintCounter> counter;
        int pressesHandled = 0;
        // The lambda refers to a local while its context object is the longer-lived test, so the
        // connection has to be cut by hand before this function ends.
        const QMetaObject::Connection pressed =
            connect(write, &QPushButton::clicked, this, [&pressesHandled] { ++pressesHandled; });
        QElapsedTimer clock;
        QObject thisCall;
        // Queued before ShowModal and fired by its loop. The clock therefore starts with the
        // window already up, and a press that blocked would show in the elapsed time.
        QTimer::singleShot(0, &thisCall, [&] {
            clock.start();
            QTest::keyClick(write, Qt::Key_Space); // "Написать"
            // Then through the window's own loop: another press, a repaint,
            // and the close box (what Alt+F4 asks of it too).
            counter = std::make_unique<PaintCounter>(EmailForm->Label3, paints);
            // The queue takes ownership of the event. A press alone is enough: a default or
            // auto-default push button acts on Return when it goes down, while Space clicks on
            // release.
            QCoreApplication::postEvent(write, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            // update() only asks for a paint, which the loop has to deliver; repaint() would paint
            // at once and prove nothing about the loop.
            EmailForm->Label3->update();
            // Leaves the loop 200 ms to handle the posted key and the paint before the window
            // closes.
            QTimer::singleShot(200, EmailForm, &QWidget::close);
        });
        EmailForm->ShowModal();
        const qint64 closedAfter = clock.elapsed();
        disconnect(pressed);
        counter.reset();
        // Includes the 200 ms before the close, so about 1300 ms remain for delays, far below the
        // 30 seconds of silence.
        QVERIFY2(closedAfter < 1500, qPrintable(QStringLiteral("closed after %1 ms").arg(closedAfter)));
        QCOMPARE(pressesHandled, 2);
        QVERIFY(paints > 0);
        // The window closed before the opener gave up waiting, so nothing has gone out yet.
        QVERIFY(handler.urls.isEmpty());
        // Two presses, two requests, sent although the window is closed. Ten seconds is well short
        // of the script's 30, so they come from the opener's own time limit and not from a late
        // answer.
        QTRY_COMPARE_WITH_TIMEOUT(handler.urls.size(), 2, 10000);
        for (const QUrl& url : handler.urls)
            QCOMPARE(url, QUrl(QStringLiteral("mailto:" BUILT_ADDRESS_MAILTO "?subject=Добрый%20день!")));
        QVERIFY(messages.messages().isEmpty());
    }

    // Where xdg-open hands mailto: to the desktop's own opener, which keeps its
    // own mail program, xdg-mime's empty answer says nothing: the request goes there.
    void onXfceTheRequestReachesTheDesktopsOpener()
    {
        // An empty output is not nullopt: xdg-mime exists, prints nothing and exits with 0. The
        // one session variable given is what sets this case apart from the bare desktop below.
        const testsupport::FakeXdgMime xfce(QByteArray(""), 0, 0, {"XDG_CURRENT_DESKTOP=XFCE"});
        testsupport::MailHandler handler;
        testsupport::MessageRecorder messages;
        testsupport::openedBy([] { EmailForm->ShowModal(); }, [&](QWidget*) {
            EmailForm->Button1->click();
            QTRY_COMPARE(handler.urls.size(), 1);
            // Gives a second request or an unwanted message time to turn up before the counts are
            // checked again outside.
            QTest::qWait(100);
        });
        QCOMPARE(handler.urls.size(), 1);
        QVERIFY(messages.messages().isEmpty());
    }

    // A desktop with no mail program anywhere: the box offers the address.
    void withoutAnyMailProgramTheBoxOffersTheAddress()
    {
        // With no session given, the variables that name a desktop are all unset, so the empty
        // answer is final.
        const testsupport::FakeXdgMime bare(QByteArray(""));
        testsupport::MailHandler handler;
        testsupport::MessageRecorder messages;
        testsupport::openedBy([] { EmailForm->ShowModal(); }, [&](QWidget*) {
            EmailForm->Button1->click();
            // Waits while the window is still open, since an answer arriving after it closes shows
            // no message.
            QTRY_COMPARE(messages.messages().size(), 1);
        });
        QVERIFY(handler.urls.isEmpty());
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().front().kind, toolkit::Message::Kind::ToCopy);
        QCOMPARE(messages.messages().front().toCopy, QStringLiteral(BUILT_ADDRESS_MAILTO));
    }
#endif

    void eachPressMakesOneRequestAndLeavesTheWindowOpen_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("requests");
        QTest::newRow("Enter") << QList<int>{Qt::Key_Enter} << 1;
        QTest::newRow("Return") << QList<int>{Qt::Key_Return} << 1;
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << 1;
        QTest::newRow("twice") << QList<int>{Qt::Key_Return, Qt::Key_Space} << 2;
        // Escape sends nothing and, unlike in an ordinary dialog, must not close the window
        // either.
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << 0;
    }

    void eachPressMakesOneRequestAndLeavesTheWindowOpen()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, requests);
        UrlRecorder recorder;
        testsupport::MessageRecorder messages;
        QWidget* focused = nullptr;
        bool stayedOpen = false;
        QWidget* opened = testsupport::openedBy([] { EmailForm->ShowModal(); }, [&](QWidget* window) {
            focused = window->focusWidget();
            for (int key : keys)
                QTest::keyClick(window->focusWidget(), Qt::Key(key));
            // Read before openedBy closes the window; afterwards it would be hidden in any case.
            stayedOpen = window->isVisible();
        });
        QCOMPARE(opened, static_cast<QWidget*>(EmailForm));
        QCOMPARE(focused, static_cast<QWidget*>(EmailForm->Button1));
        QVERIFY(stayedOpen);
        QCOMPARE(recorder.requests.size(), requests);
        for (const UrlRequest& request : recorder.requests)
            QCOMPARE(request.url, QStringLiteral("mailto:" BUILT_ADDRESS_MAILTO "?subject=Добрый%20день!"));
        QVERIFY(messages.messages().isEmpty());
    }

    // The box names the address the request would have carried, for the user
    // to copy; it belongs to the contact window, which stays open.
    void withoutMailProgramTheAddressIsOfferedToCopy()
    {
        UrlRecorder recorder;
        recorder.answer = false;
        testsupport::MessageRecorder messages;
        bool contactWindowStillOpen = false;
        testsupport::openedBy([] { EmailForm->ShowModal(); }, [&](QWidget*) {
            EmailForm->Button1->click();
            // The answer comes from the event loop, not from within the press.
            QVERIFY(messages.messages().isEmpty());
            QTRY_COMPARE(messages.messages().size(), 1);
            contactWindowStillOpen = EmailForm->isVisible();
        });
        QCOMPARE(recorder.requests.size(), 1);
        QCOMPARE(messages.messages().size(), 1);
        const toolkit::Message& message = messages.messages().front();
        QCOMPARE(message.kind, toolkit::Message::Kind::ToCopy);
        QCOMPARE(message.caption, QStringLiteral("Стародавки"));
        QCOMPARE(message.owner, static_cast<QWidget*>(EmailForm));
        QCOMPARE(message.text, QStringLiteral("Не найдено почтовой программы. Письмо разработчику Вы можете "
                                              "отправити по адресу:"));
        QCOMPARE(message.toCopy, QStringLiteral(BUILT_ADDRESS_MAILTO));
        QVERIFY(contactWindowStillOpen);
    }

    // Once the user has closed the window, a late "none" shows nothing.
    void aLateAnswerForAClosedWindowShowsNothing()
    {
        UrlRecorder recorder;
        recorder.answer = false;
        testsupport::MessageRecorder messages;
        // openedBy closes the window straight after the click, before the loop can deliver the
        // answer.
        testsupport::openedBy([] { EmailForm->ShowModal(); }, [&](QWidget*) { EmailForm->Button1->click(); });
        // Lets the pending answer arrive; without this wait the empty message list would prove
        // nothing.
        QTest::qWait(100);
        QCOMPARE(recorder.requests.size(), 1);
        QVERIFY(messages.messages().isEmpty());
    }

    void aboutPictureButtonDoesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
        // Zero stands for no key and selects the mouse click in the test.
        QTest::newRow("click") << 0;
    }

    void aboutPictureButtonDoesNothing()
    {
        QFETCH(int, key);
        UrlRecorder recorder;
        testsupport::MessageRecorder messages;
        QWidget* focused = nullptr;
        QWidget* stillActive = nullptr;
        testsupport::openedBy([] { AboutForm->ShowModal(); }, [&](QWidget* window) {
            focused = window->focusWidget();
            if (key)
                QTest::keyClick(focused, Qt::Key(key));
            else
                QTest::mouseClick(AboutForm->BitBtn1, Qt::LeftButton);
            stillActive = QApplication::activeModalWidget();
        });
        QCOMPARE(focused, static_cast<QWidget*>(AboutForm->BitBtn1));
        QCOMPARE(stillActive, static_cast<QWidget*>(AboutForm));
        QVERIFY(recorder.requests.isEmpty());
        QVERIFY(messages.messages().isEmpty());
    }

    void aboutPictureIsTheLengthButtonsPicture()
    {
        const QImage picture = AboutForm->BitBtn1->glyph().toImage();
        // Two null images compare equal, so without this check the next comparison would pass with
        // both pictures absent.
        QVERIFY(!picture.isNull());
        QCOMPARE(picture, MainForm->BitBtn1->glyph().toImage());
        QCOMPARE(AboutForm->BitBtn1->geometry(), QRect(176, 8, 75, 74));
        QCOMPARE(AboutForm->BitBtn1->accessibleName(), QStringLiteral("Стародавки"));
    }

    void labels_data()
    {
        QTest::addColumn<QLabel*>("label");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("about Label1")
            << AboutForm->Label1 << QRect(24, 88, 386, 72)
            << "Стародавки - вычислительный переводчикъ современныхъ меръ длины, веса, объема, времени на старыя "
               "древнiя русскiя и наоборотъ. ";
        QTest::newRow("about Label3")
            << AboutForm->Label3 << QRect(24, 199, 386, 54)
            << "Въ настоящее время переводчикъ находится въ положенiи разработки, прошу Васъ проявить свое терпенiе "
               "и ожиданiе новыхъ выпусковъ переводчика.";
        // The height is taken from the label itself because it follows the wrapped text;
        // contactLabelsFollowTheirText checks that height.
        QTest::newRow("contact Label3")
            << EmailForm->Label3 << QRect(16, 71, 227, EmailForm->Label3->height())
            << "Буду вельми радъ получити любыя замечанiя да пожеланiя по работе даннаго переводчика.";
    }

    void labels()
    {
        QFETCH(QLabel*, label);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), geometry);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->font().pixelSize(), 13);
        // The expected family is asked of installedFaceFor instead of being written out, so the
        // label is held to the same lookup.
        QCOMPARE(label->font().family(), toolkit::installedFaceFor(QStringLiteral("Lucida Sans Unicode")));
    }

    void distributionNoticeQuotesAsIsInStraightQuotes()
    {
        const QString notice = AboutForm->Label2->text();
        QVERIFY(notice.contains(QStringLiteral("\"какъ есть\"")));
        QVERIFY(notice.contains(QStringLiteral("безплатно")));
        QVERIFY(notice.endsWith(QStringLiteral(". ")) && !notice.endsWith(QStringLiteral("  ")));
        // U+0456 is the Cyrillic і, which looks like the Latin i on the screen but is a different
        // character to a search or a comparison.
        QVERIFY(!notice.contains(u'\u0456'));
        QCOMPARE(AboutForm->Label2->geometry(), QRect(24, 142, 386, 51));
    }

    void contactLabelsFollowTheirText()
    {
        // Checks the height against what the wrapped text needs at the label's present width, not
        // against a fixed number.
        for (QLabel* label : {EmailForm->Label1, EmailForm->Label3})
            QCOMPARE(label->height(), label->heightForWidth(label->width()));
        QCOMPARE(EmailForm->Label1->geometry().topLeft(), QPoint(16, 34));
        QCOMPARE(EmailForm->Label1->width(), 284);
        // Two lines: a longer address would run into the text below.
        QVERIFY2(EmailForm->Label1->geometry().bottom() < EmailForm->Label3->y(), qPrintable(ContactAddressShown));
    }

    void contactPictureUnscaledFromTheTopLeft()
    {
        toolkit::ImageBox* image = EmailForm->Image1;
        QCOMPARE(image->geometry(), QRect(320, 34, 65, 63));
        QCOMPARE(image->accessibleName(), QStringLiteral("Портрет разработчика"));
        // Both images are brought to one pixel format, so that the comparison is about colours and
        // not about how they are stored.
        const QImage picture = image->picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(64, 64));
        // The box is one row shorter than the picture: its last row is not shown.
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The 65 by 63 box and the 64 by 64 picture share 64 columns and 63 rows; the box's extra
        // column is left out of the comparison.
        QCOMPARE(shown.copy(0, 0, 64, 63), picture.copy(0, 0, 64, 63));
    }

    void writeButton()
    {
        QPushButton* button = EmailForm->Button1;
        QCOMPARE(button->text(), QStringLiteral("Написать"));
        QCOMPARE(button->geometry(), QRect(176, 168, 75, 25));
        QCOMPARE(button->font().pixelSize(), 11);
        QCOMPARE(button->font().family(), toolkit::installedFaceFor(QStringLiteral("Georgia")));
    }

    void fixedSizes_data()
    {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QSize>("size");
        // The casts give the cells the exact type the column was declared with; Qt Test does not
        // accept a derived pointer type there.
        QTest::newRow("about") << static_cast<QWidget*>(AboutForm) << QSize(435, 314);
        QTest::newRow("contact") << static_cast<QWidget*>(EmailForm) << QSize(433, 207);
    }

    void fixedSizes()
    {
        QFETCH(QWidget*, window);
        QFETCH(QSize, size);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        // Filled with the system's window colour, not the grey of dialogs.
        const QImage shown = window->grab().toImage();
        // Samples a point just inside the bottom right corner, (433, 312) for the 435 by 314
        // window, away from the labels and buttons. The coordinates assume one image pixel per
        // logical pixel.
        QCOMPARE(shown.pixelColor(size.width() - 2, size.height() - 2), window->palette().color(QPalette::Base));
    }

private:
    // Keeps the forms alive: destroying it calls DestroyForms, after which the global form
    // pointers must not be used.
    std::unique_ptr<testsupport::ProgramWindows> windows_;
};

// Creates the QApplication before the test object and runs the slots. The .moc include after it is
// needed because a Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(AboutTest)
#include "test_about.moc"

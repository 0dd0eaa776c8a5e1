#include "about/Unit1.h"
#include "about/Unit6.h"
#include "app/MainUnit.h"
#include "app/Program.h"
#include "tests/gui/FakeXdgMime.h"
#include "tests/gui/TestSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureButton.h"
#include "toolkit/UrlOpener.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QPushButton>
#include <QtTest>

using namespace starodavki;

namespace {

struct UrlRequest {
    QWidget* owner;
    QString url;
};

// Stands in for the desktop while it lives and remembers every request.
class UrlRecorder {
public:
    UrlRecorder()
    {
        toolkit::setUrlOpener([this](QWidget* owner, const QString& url) {
            requests.append({owner, url});
            return answer;
        });
    }
    ~UrlRecorder() { toolkit::setUrlOpener({}); }
    QList<UrlRequest> requests;
    bool answer = true; // false: nothing on the desktop can open it
};

// Stands in for the desktop's mail program behind Qt's URL service.
class MailHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        windows_ = std::make_unique<testsupport::ProgramWindows>();
    }

    void cleanupTestCase() { windows_.reset(); }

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
        QCOMPARE(starodavki::mailtoUrl(address), url);
    }

    // Each against the address configured for it: with the default, different addresses a swap shows.
    void labelShowsOneAddressAndTheRequestCarriesTheOther()
    {
        QCOMPARE(EmailForm->Label1->text(),
                 QStringLiteral("Письмо разработчику Вы можете отправити по почте " BUILT_ADDRESS_SHOWN));
        UrlRecorder recorder;
        EmailForm->Button1->click();
        QCOMPARE(recorder.requests.size(), 1);
        QCOMPARE(recorder.requests.front().url, QStringLiteral("mailto:" BUILT_ADDRESS_MAILTO "?subject=Добрый%20день!"));
        QCOMPARE(recorder.requests.front().owner, static_cast<QWidget*>(EmailForm));
    }

#ifndef Q_OS_WIN
    // Without a stand-in the request goes to Qt's URL service, percent-encoded there.
    void requestReachesTheDesktopsUrlService()
    {
        const testsupport::FakeXdgMime desktopWithMail(QByteArray("thunderbird.desktop"));
        MailHandler handler;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &handler, "open");
        toolkit::openUrl(EmailForm, starodavki::mailtoUrl(QStringLiteral("dev@example.org")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(handler.urls.size(), 1);
        const QUrl& url = handler.urls.front();
        QCOMPARE(url.toEncoded(),
                 QByteArray("mailto:dev@example.org?subject=%D0%94%D0%BE%D0%B1%D1%80%D1%8B%D0%B9%20%D0%B4%D0%B5%D0%BD%D1%8C!"));
        QCOMPARE(url.query(QUrl::FullyDecoded), QStringLiteral("subject=Добрый день!"));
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

    // The box names the address the request would have carried, for the user to copy.
    void withoutMailProgramTheAddressIsOfferedToCopy()
    {
        UrlRecorder recorder;
        recorder.answer = false;
        QString caption;
        QWidget* owner = nullptr;
        QStringList texts;
        bool contactWindowStillOpen = false;
        testsupport::openedBy([] { EmailForm->ShowModal(); }, [&](QWidget*) {
            testsupport::openedBy([] { EmailForm->Button1->click(); }, [&](QWidget* box) {
                caption = box->windowTitle();
                owner = box->parentWidget();
                for (QLabel* label : box->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty() && label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse))
                        texts.append(label->text());
                }
            });
            contactWindowStillOpen = EmailForm->isVisible();
        });
        QCOMPARE(recorder.requests.size(), 1);
        QCOMPARE(caption, QStringLiteral("Стародавки"));
        QCOMPARE(owner, static_cast<QWidget*>(EmailForm));
        QCOMPARE(texts, (QStringList{QStringLiteral("Не найдено почтовой программы. Письмо разработчику Вы можете "
                                                    "отправити по адресу:"),
                                     QStringLiteral(BUILT_ADDRESS_MAILTO)}));
        QVERIFY(contactWindowStillOpen);
    }

    void aboutPictureButtonDoesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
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
        QCOMPARE(label->font().family(), toolkit::installedFaceFor(QStringLiteral("Lucida Sans Unicode")));
    }

    void distributionNoticeQuotesAsIsInStraightQuotes()
    {
        const QString notice = AboutForm->Label2->text();
        QVERIFY(notice.contains(QStringLiteral("\"какъ есть\"")));
        QVERIFY(notice.contains(QStringLiteral("безплатно")));
        QVERIFY(notice.endsWith(QStringLiteral(". ")) && !notice.endsWith(QStringLiteral("  ")));
        QVERIFY(!notice.contains(u'\u0456'));
        QCOMPARE(AboutForm->Label2->geometry(), QRect(24, 142, 386, 51));
    }

    void contactLabelsFollowTheirText()
    {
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
        QCOMPARE(image->accessibleName(), QStringLiteral("Портретъ разработчика"));
        const QImage picture = image->picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(64, 64));
        // The box is one row shorter than the picture: its last row is not shown.
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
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
        QTest::newRow("about") << static_cast<QWidget*>(AboutForm) << QSize(435, 314);
        QTest::newRow("contact") << static_cast<QWidget*>(EmailForm) << QSize(433, 207);
    }

    void fixedSizes()
    {
        QFETCH(QWidget*, window);
        QFETCH(QSize, size);
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        // Filled with the system's window colour, not the grey of dialogs.
        const QImage shown = window->grab().toImage();
        QCOMPARE(shown.pixelColor(size.width() - 2, size.height() - 2), window->palette().color(QPalette::Base));
    }

private:
    std::unique_ptr<testsupport::ProgramWindows> windows_;
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"

#include "app/Program.h"

#include "about/Unit1.h"
#include "about/Unit6.h"
#include "app/MainUnit.h"
#include "conversion/Unit3.h"
#include "conversion/Unit5.h"
#include "reference/Unit10.h"
#include "reference/Unit11.h"
#include "reference/Unit12.h"
#include "reference/Unit13.h"
#include "reference/Unit2.h"
#include "reference/Unit4.h"
#include "reference/Unit7.h"
#include "reference/Unit8.h"
#include "reference/Unit9.h"
#include "toolkit/ApplicationStyle.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/MessageReport.h"
#include "toolkit/RegionalSettings.h"
#include "toolkit/access/SpokenForm.h"
#include "toolkit/access/WindowReturn.h"
#include "toolkit/ToolkitTexts.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#ifdef Q_OS_WASM
#include "toolkit/PageWindows.h"
#include "toolkit/access/WebBridge.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace starodavki {

namespace {

template <typename Window>
void CreateForm(Window*& reference)
{
    reference = new Window();
    // Screen readers hear its names as they are said today.
    toolkit::giveSpokenNames(*reference);
}

template <typename Window>
void DestroyForm(Window*& reference)
{
    delete reference;
    reference = nullptr;
}

void ShowMainForm()
{
    MainForm->adjustSize();
    toolkit::centreOnDesktop(*MainForm);
    // Not show(): a platform that shows a first window full screen (the web's)
    // would stretch it over the whole page.
    MainForm->setVisible(true);
}

// Runs the events that bring a shown window onto the screen and paint it, and
// nothing the user does: input waits in the queue until the loop runs again.
class FirstExposure : public QObject {
public:
    explicit FirstExposure(QWindow* window) : window_(window) {}

    void wait()
    {
        if (!window_ || window_->isExposed())
            return;
        window_->installEventFilter(this);
        // A window that is never exposed (started minimised) must not stall start-up.
        QTimer::singleShot(1000, &loop_, &QEventLoop::quit);
        loop_.exec(QEventLoop::ExcludeUserInputEvents);
        window_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Quit once the exposure, and the painting it causes, have been handled.
        if (event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow* window_;
    QEventLoop loop_;
};

void CreateMainForm()
{
    CreateForm(MainForm);
    // Every other window belongs to it.
    toolkit::setMainWindow(MainForm);
}

void CreateOtherForms()
{
    CreateForm(EmailForm);
    CreateForm(TabMeraForm);
    CreateForm(AboutForm);
    CreateForm(TabVremyaForm);
    CreateForm(TabObjemForm);
    CreateForm(TabVesForm);
    CreateForm(DlinaForm);
    CreateForm(ObjemForm);
    CreateForm(VremyaForm);
    CreateForm(VesForm);
    CreateForm(DengaForm);
    CreateForm(BukvitsaForm);
    CreateForm(DrugieMeryForm);
}

#ifdef Q_OS_WASM
// Qt's web clipboard reports every copy that succeeds as a warning, which the
// page would write to the browser's console at each Ctrl+C.
QtMessageHandler qtMessageHandler = nullptr;

void withoutCopyReports(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.trimmed() == QLatin1String("copy succeeeded"))
        return;
    qtMessageHandler(type, context, message);
}

// Once the main window has closed (it hides only then), the program ends with
// exit code 0, which the page is told (Module.onExit): no loop returns on the
// web to say so, and Qt announces the last window closed only from within
// QApplication::exec. Ended from a zero timer, which emscripten runs so that
// the end unwinds no code of the closing window.
class EndWithMainWindow final : public QObject {
public:
    explicit EndWithMainWindow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            emscripten_async_call([](void*) { emscripten_force_exit(0); }, nullptr, 0);
        return QObject::eventFilter(watched, event);
    }
};

// The page draws the main window only once main has returned to it. The
// other windows are built just after that first frame, as the desktop builds
// them once the window is on the screen (FirstExposure), and until then no
// input reaches the program: the page hands input on as it comes, where the
// desktop keeps it queued for the loop.
class OtherFormsAfterFirstFrame final : public QObject {
public:
    explicit OtherFormsAfterFirstFrame(QWindow* window) : window_(window)
    {
        window_->installEventFilter(this);
        qApp->installEventFilter(this);
        // A page that is not drawn (in a tab in the background) must not wait for ever.
        QTimer::singleShot(1000, this, &OtherFormsAfterFirstFrame::build);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->isInputEvent())
            return true;
        // Exposed while the page draws a frame. The next frame's callback comes
        // once this one is drawn; the windows are built after it, from a zero timer.
        if (watched == window_ && event->type() == QEvent::Expose && !waiting_) {
            waiting_ = true;
            emscripten_request_animation_frame(
                [](double, void* self) -> EM_BOOL {
                    QTimer::singleShot(0, static_cast<OtherFormsAfterFirstFrame*>(self),
                                       &OtherFormsAfterFirstFrame::build);
                    return EM_FALSE;
                },
                this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void build()
    {
        if (built_)
            return;
        built_ = true;
        qApp->removeEventFilter(this);
        window_->removeEventFilter(this);
        toolkit::addOtherWindowsFaces();
        CreateOtherForms();
        toolkit::speakThroughThePage();
        new EndWithMainWindow(MainForm);
        deleteLater();
    }

    QWindow* window_;
    bool waiting_ = false;
    bool built_ = false;
};
#endif

} // namespace

void CreateForms()
{
    CreateMainForm();
    CreateOtherForms();
}

void DestroyForms()
{
    DestroyForm(DrugieMeryForm);
    DestroyForm(BukvitsaForm);
    DestroyForm(DengaForm);
    DestroyForm(VesForm);
    DestroyForm(VremyaForm);
    DestroyForm(ObjemForm);
    DestroyForm(DlinaForm);
    DestroyForm(TabVesForm);
    DestroyForm(TabObjemForm);
    DestroyForm(TabVremyaForm);
    DestroyForm(AboutForm);
    DestroyForm(TabMeraForm);
    DestroyForm(EmailForm);
    toolkit::setMainWindow(nullptr);
    DestroyForm(MainForm);
}

void PrepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("starodavki"));
    // Wayland compositors and taskbars match the windows to the menu entry by it.
    QApplication::setDesktopFileName(QStringLiteral(STARODAVKI_APP_ID));
    // The title goes only into our own message boxes: as Qt's display name it
    // would be appended to every window caption.
    toolkit::setApplicationTitle(QStringLiteral("Стародавки"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/mainicon.ico")));
    // Our own style on every platform: one that the user sets for all Qt
    // programs (QT_STYLE_OVERRIDE, -style) may paint faces in colours of its
    // own, under our black texts.
    QApplication::setStyle(toolkit::applicationStyle());
    // Every colour of the program is fixed, so that a dark desktop scheme cannot
    // turn the captions on the white and grey bands light: the style gives them.
    // A palette set on the application instead, here or before, would be copied
    // into every new window, and each message box would leave its copy's
    // pictures in the style's cache.
    QApplication::setPalette(QPalette());
#ifdef Q_OS_WASM
    // The web platform's own font is Vera at 12 points; the menu and status
    // bars are laid out for the desktops' 9 points (Windows' Segoe UI,
    // Debian's DejaVu Sans).
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#else
    // The page's readers hear the window entered from the focus itself.
    toolkit::quietReturnsToWindows();
#endif
    UseQtTexts();
    toolkit::RegionalSettings::instance();
}

bool UseQtTexts()
{
#ifdef STARODAVKI_EMBEDDED_QT_TEXTS
    const QString directory = QStringLiteral(":/translations");
#else
    const QString directory = toolkit::qtTranslationsDirectory();
#endif
    return toolkit::useToolkitTexts(QStringLiteral("qtbase_ru"), directory);
}

int RunProgram(int& argumentCount, char** arguments)
{
#ifdef Q_OS_WASM
    // In a browser the page's own loop hands the program its events, and main
    // returns to the page at once (RunWindows): the application lives on after
    // it, with the command line it is given, until the main window closes. The
    // page passes none.
    Q_UNUSED(argumentCount);
    Q_UNUSED(arguments);
    static int count = 1;
    static char name[] = "starodavki";
    static char* line[] = {name, nullptr};
    new QApplication(count, line);
    return RunWindows();
#else
    // Qt takes its own options (-platform, -style, -session...); the program
    // has none and ignores whatever else is passed.
    QApplication application(argumentCount, arguments);
    return RunWindows();
#endif
}

int RunWindows()
{
    PrepareApplication();
    // The main window is created first and shown while the others are built,
    // so that it appears at once. No input is handled before every window exists.
    CreateMainForm();
    ShowMainForm();
#ifdef Q_OS_WASM
    // A browser has no window manager: the frame is Qt's own, known once shown.
    toolkit::centreOnDesktop(*MainForm);
    toolkit::manageWindowsOnPage();
    qtMessageHandler = qInstallMessageHandler(&withoutCopyReports);
    // The page runs the loop and the windows live on. Not QApplication::exec:
    // on the web it keeps its own frames by throwing past them to the page, and
    // a frame that catches exceptions on the way gives them back to later calls.
    new OtherFormsAfterFirstFrame(MainForm->windowHandle());
    return 0;
#else
    FirstExposure(MainForm->windowHandle()).wait();
    // Only now does the window manager's frame have a size; centre by it.
    toolkit::centreOnDesktop(*MainForm);
    CreateOtherForms();
    // Closed already, before any input was handled (by the window manager alone).
    const int exitCode = MainForm->isVisible() ? QApplication::exec() : 0;
    DestroyForms();
    return exitCode;
#endif
}

} // namespace starodavki

#include "toolkit/access/UiaNotification.h"

#ifdef Q_OS_WIN
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// windows.h first: the others build on it.
#include <windows.h>

#include <oleauto.h>
#include <unknwn.h>
#endif

namespace toolkit {

#ifdef Q_OS_WIN

namespace {

// Looked up at run time: the notification came with Windows 10 1709, and
// MinGW's headers lack it. The provider is only passed on, so it is known by
// its IUnknown.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activityId);

// UIAutomationCore's NotificationKind_ActionCompleted and
// NotificationProcessing_ImportantMostRecent: a result replaces one not yet said.
constexpr int actionCompleted = 2;
constexpr int importantMostRecent = 1;

// A looked-up function by its own type; through void(*)(), which stands for
// any function type, so that the compiler takes the cast as meant.
template <typename Function>
Function lookUp(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

struct UiaCore {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raise = nullptr;
};

const UiaCore& uiaCore()
{
    static const UiaCore core = [] {
        UiaCore found;
        if (HMODULE library = LoadLibraryW(L"UIAutomationCore.dll")) {
            found.hostProvider = lookUp<HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
            found.raise = lookUp<RaiseNotificationEvent>(library, "UiaRaiseNotificationEvent");
        }
        return found;
    }();
    return core;
}

BSTR toBstr(const QString& text)
{
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), static_cast<UINT>(text.size()));
}

} // namespace

void raiseUiaNotification(QWidget& window, const QString& text)
{
    // Only the Windows platform has window handles; the tests' offscreen one has none.
    if (text.isEmpty() || QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    const UiaCore& core = uiaCore();
    QWindow* handle = window.window()->windowHandle();
    if (!core.hostProvider || !core.raise || !handle)
        return;
    IUnknown* provider = nullptr;
    if (FAILED(core.hostProvider(reinterpret_cast<HWND>(handle->winId()), &provider)) || !provider)
        return;
    BSTR said = toBstr(text);
    BSTR activity = toBstr(QStringLiteral("result"));
    core.raise(provider, actionCompleted, importantMostRecent, said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    provider->Release();
}

#else

void raiseUiaNotification(QWidget&, const QString&) {}

#endif

} // namespace toolkit

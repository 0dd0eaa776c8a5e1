// Runs a command that a program registered, as a deployment tool or Windows itself runs it: the
// registry value's text, with whatever the caller appends, given to CreateProcess as it is, and
// waited for. Exits with that command's exit code, or 120 and above when it could not be run.
//   run_registered HKCU|HKLM KEY VALUE [APPENDED]
#include <windows.h>

#include <string>

namespace {

std::wstring registeredText(HKEY root, const wchar_t *key, const wchar_t *value)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key, 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
        return {};
    std::wstring text(32768, L'\0');
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    const LONG status = RegQueryValueExW(opened, value, nullptr, &type, reinterpret_cast<BYTE *>(text.data()), &bytes);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return {};
    text.resize(bytes / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return text;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 4 || argc > 5)
        return 120;
    const std::wstring rootName = argv[1];
    const HKEY root = rootName == L"HKLM" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::wstring command = registeredText(root, argv[2], argv[3]);
    if (command.empty())
        return 121;
    if (argc == 5)
        command += argv[4];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 122;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 123;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

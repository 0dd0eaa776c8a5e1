// Tells every top-level window that the regional settings changed, as the
// regional settings dialog does once it has written them.
#include <windows.h>

int main()
{
    DWORD_PTR answer = 0;
    const auto area = reinterpret_cast<LPARAM>(L"intl");
    return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, area, SMTO_ABORTIFHUNG, 5000, &answer) ? 0 : 1;
}

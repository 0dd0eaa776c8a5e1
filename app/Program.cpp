#include "Program.h"

#include "MainUnit.h"
#include "Form.h"
#include "MessageReport.h"
#include "RegionalSettings.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"

#include <QApplication>
#include <QIcon>

namespace starodavki {

namespace {

template <typename Window>
void CreateForm(Window*& reference)
{
    reference = new Window();
}

template <typename Window>
void DestroyForm(Window*& reference)
{
    delete reference;
    reference = nullptr;
}

void ShowMainForm()
{
    // Before the first showing the frame is unknown; centring the client area
    // is what a frame of even width keeps centred.
    MainForm->adjustSize();
    MainForm->move(toolkit::centredOnDesktop(MainForm->frameGeometry().size()));
    MainForm->show();
}

} // namespace

void CreateForms()
{
    CreateForm(MainForm);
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
    DestroyForm(MainForm);
}

void PrepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("starodavki"));
    // The title goes only into our own message boxes: as Qt's display name it
    // would be appended to every window caption.
    toolkit::setApplicationTitle(QStringLiteral("Стародавки"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/mainicon.ico")));
    toolkit::RegionalSettings::instance();
}

int RunProgram()
{
    // The program reads no command line; Qt still wants a program name.
    static char programName[] = "starodavki";
    static char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    PrepareApplication();
    CreateForms();
    ShowMainForm();
    const int exitCode = QApplication::exec();
    DestroyForms();
    return exitCode;
}

} // namespace starodavki

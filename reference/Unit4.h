/*
 * Declares a sizeable window with one tab of time measures, keeping pointers to its controls.
 */
#pragma once

#include "toolkit/Form.h"

class QTabWidget;
class QTextEdit;
class QWidget;

namespace starodavki {

class TVremyaForm : public toolkit::Form {
    Q_OBJECT
public:
    TVremyaForm();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

extern TVremyaForm* VremyaForm;

} // namespace starodavki

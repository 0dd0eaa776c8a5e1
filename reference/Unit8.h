/*
 * Declares a sizeable window with one tab listing weights, keeping pointers to its controls.
 */
#pragma once

#include "toolkit/Form.h"

class QTabWidget;
class QTextEdit;
class QWidget;

namespace starodavki {

class TVesForm : public toolkit::Form {
    Q_OBJECT
public:
    TVesForm();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

extern TVesForm* VesForm;

} // namespace starodavki

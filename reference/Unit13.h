/*
 * Declares the window with five tabbed pages of further measures and keeps pointers to its sheets
 * and text boxes.
 */
#pragma once

#include "toolkit/Form.h"

class QTabWidget;
class QTextEdit;
class QWidget;

namespace starodavki {

class TDrugieMeryForm : public toolkit::Form {
    Q_OBJECT
public:
    TDrugieMeryForm();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QTextEdit* RichEdit2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    // Sits on TabSheet4, while RichEdit4 sits on TabSheet3, so sheet and text numbers do not pair
    // up here.
    QTextEdit* RichEdit3 = nullptr;
    QTextEdit* RichEdit4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QTextEdit* RichEdit5 = nullptr;
};

extern TDrugieMeryForm* DrugieMeryForm;

} // namespace starodavki

#pragma once

#include <QMainWindow>

namespace starodavki {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm();
};

extern TMainForm* MainForm;

} // namespace starodavki

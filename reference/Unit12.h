/*
 * Declares a sizeable window whose constructor places a headline and the alphabet picture.
 */
#pragma once

#include "toolkit/Form.h"
#include "toolkit/ImageBox.h"

class QLabel;

namespace starodavki {

class TBukvitsaForm : public toolkit::Form {
    Q_OBJECT
public:
    TBukvitsaForm();

    QLabel* Label1 = nullptr;
    toolkit::ImageBox* Image1 = nullptr;
};

extern TBukvitsaForm* BukvitsaForm;

} // namespace starodavki

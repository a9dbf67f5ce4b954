#include "earth_form/earth_form.h"

#include "runtime/checked_math.h"
#include "runtime/number_text.h"

namespace earth {

Operation changeOperation(Field field) {
    switch (field) {
        case Field::Lati:
            return &TEarth::LatiChange;
        case Field::EditDencity:
            return &TEarth::EditDencityChange;
        case Field::EditSize:
            return &TEarth::EditSizeChange;
        case Field::EditVelocity:
            return &TEarth::EditVelocityChange;
        default:
            return nullptr;
    }
}

void TEarth::assign(Field field, const std::u16string& text) {
    const Operation change = changeOperation(field);
    if (!change) {
        m_view.setText(field, text);
        return;
    }
    if (m_view.text(field) == text) return;
    m_view.setText(field, text);
    (this->*change)(nullptr);
}

void TEarth::select(Option option) {
    if (m_view.isChecked(option)) return;
    const Option other = option == Option::RadioAll ? Option::RadioNC : Option::RadioAll;
    m_view.setChecked(other, false);
    m_view.setChecked(option, true);
    if (option == Option::RadioAll)
        RadioAllClick();
    else
        RadioNCClick();
}

double TEarth::readNumber(Field field) const {
    return store(StrToFloat(m_view.text(field)));
}

void TEarth::FormCreate(Sender) {
    Pi = store(kStartPi);
    g = store(kStartGravity);

    m_view.placeWindow(150, 300, 1000, 840);
    m_view.setPanelWidth(360);

    Latitude = 0;
    assign(Field::Lati, Format(u"%3.2f", Latitude));
    Den = store(3.6_ext);
    assign(Field::EditDencity, Format(u"%2.4f", Den));
    Vel = 21200;
    assign(Field::EditVelocity, Format(u"%6.4f", Vel));
    Siz = 50;
    assign(Field::EditSize, Format(u"%8.4f", Siz));
    select(Option::RadioAll);

    CalcClick();
    AsteroidCalcClick();
}

void TEarth::EditDencityChange(Sender) {
    Den = readNumber(Field::EditDencity);
    AsteroidCalcClick();
}

void TEarth::EditSizeChange(Sender) {
    Siz = readNumber(Field::EditSize);
    AsteroidCalcClick();
}

void TEarth::EditVelocityChange(Sender) {
    Vel = readNumber(Field::EditVelocity);
    AsteroidCalcClick();
}

void TEarth::RadioAllClick(Sender) {
    m_view.setChecked(Option::RadioNC, false);
    AsteroidCalcClick();
}

void TEarth::RadioNCClick(Sender) {
    m_view.setChecked(Option::RadioAll, false);
    AsteroidCalcClick();
}

void TEarth::Button1Click(Sender) {
    m_view.close();
}

void TEarth::InpactClick(Sender) {}

}  // namespace earth

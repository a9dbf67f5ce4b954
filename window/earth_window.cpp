#include "window/earth_window.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShortcut>

#include "guide/companions.h"
#include "runtime/errors.h"
#include "runtime/qt_text.h"
#include "ui_earth.h"
#include "window/change_announcer.h"
#include "window/design_fonts.h"
#include "window/field_accessible.h"
#include "window/return_key_clicks.h"
#include "window/scrolling_form.h"
#include "window/widget_view.h"

namespace earth {

EarthWindow::EarthWindow(QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::EarthWindow>()) {
    installFieldAccessible();
    m_ui->setupUi(this);
    // uic writes a caption that is a single blank as an empty text.
    m_ui->Label11->setText(QStringLiteral(" "));
    setObjectName(QStringLiteral("Earth"));
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/earthspin-%1.png").arg(size));
    setWindowIcon(icon);
    applyDesignFonts(this);
    fitCaptionsToDesign(this);

    new ReturnKeyClicks(this);

    m_view = std::make_unique<WidgetView>(this, *m_ui);
    m_earth = std::make_unique<TEarth>(*m_view);
    connectEvents();

    create();  // a native window, so that placement knows the frame
    dispatch(&TEarth::FormCreate, this);
    makeFormScrollable(this);  // once start-up has narrowed the panel
    addMenuBarKey();
    announceResultChanges();
}

void EarthWindow::announceResultChanges() {
    QStringList results;
    for (int i = 0; i < kFieldCount; ++i) {
        if (!changeOperation(Field(i))) results << toQString(fieldName(Field(i)));
    }
    auto* announcer = new ChangeAnnouncer(m_ui->centralwidget, results);
    connect(this, &EarthWindow::eventHandled, announcer, &ChangeAnnouncer::announceChanges);
}

void EarthWindow::addMenuBarKey() {
    // F10 takes the keyboard to the menu bar, as on other desktops; Escape
    // gives it back.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(key, &QShortcut::activated, this, [this] {
        QMenuBar* bar = menuBar();
        if (bar->actions().isEmpty()) return;
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(bar->actions().constFirst());
    });
}

EarthWindow::~EarthWindow() = default;

void EarthWindow::connectEvents() {
    const auto onClick = [this](QAbstractButton* button, Operation operation) {
        connect(button, &QAbstractButton::clicked, this,
                [=, this] { dispatch(operation, button); });
    };
    onClick(m_ui->Calc, &TEarth::CalcClick);
    onClick(m_ui->Mom, &TEarth::MomClick);
    onClick(m_ui->Mas, &TEarth::MasClick);
    onClick(m_ui->AsteroidCalc, &TEarth::AsteroidCalcClick);
    onClick(m_ui->Button1, &TEarth::Button1Click);

    // Every change of the text but the calculator's own assignments, which
    // run the change operation through TEarth::assign: typing, pastes, drops,
    // undo, the input method, an accessibility tool and setText() from
    // outside. textEdited would miss the last two.
    for (const Field field : kInputFields) {
        QLineEdit* edit = m_view->edit(field);
        connect(edit, &QLineEdit::textChanged, this, [=, this] {
            if (m_view->takeChange(field)) dispatch(changeOperation(field), edit);
        });
    }

    // Selecting the option already selected emits no toggled(true).
    const auto onSelect = [this](QRadioButton* button, Operation operation) {
        connect(button, &QAbstractButton::toggled, this, [=, this](bool on) {
            if (on) dispatch(operation, button);
        });
    };
    onSelect(m_ui->RadioAll, &TEarth::RadioAllClick);
    onSelect(m_ui->RadioNC, &TEarth::RadioNCClick);

    m_ui->Inpact->installEventFilter(this);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &EarthWindow::showGuide);
}

Companions& EarthWindow::companions() {
    if (!m_companions) {
        m_companions = std::make_unique<Companions>(*m_earth, windowIcon());
        connect(this, &EarthWindow::eventHandled, m_companions.get(), &Companions::modelChanged);
    }
    return *m_companions;
}

void EarthWindow::showGuide() {
    companions().showGuide();
}

void EarthWindow::showChart() {
    companions().showChart();
}

bool EarthWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Inpact && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        dispatch(&TEarth::InpactClick, watched);
    return QMainWindow::eventFilter(watched, event);
}

void EarthWindow::dispatch(Operation operation, QObject* sender) {
    try {
        (m_earth.get()->*operation)(sender);
        m_view->flush();
    } catch (const Exception& failure) {
        m_view->flush();
        showError(failure);
    }
    emit eventHandled();
}

void EarthWindow::showError(const Exception& failure) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    toQString(errorBoxMessage(failure.message())), QMessageBox::Ok, this);
    // The message quotes the field as typed: "<b>x</b>" is shown as such, and
    // no markup of the user's can make the box load anything.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace earth

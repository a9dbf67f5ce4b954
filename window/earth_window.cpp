#include "window/earth_window.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShortcut>
#include <stdexcept>

#include "guide/companions.h"
#include "guide/guide_browser.h"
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
    // Every change of the text, the calculator's own assignments included,
    // which it knows as its own: typing, pastes, drops, undo, the input
    // method, an accessibility tool and setText() from outside. textEdited
    // would miss the last two.
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = Field(i);
        if (!isInput(field)) continue;
        QLineEdit* edit = m_view->edit(field);
        connect(edit, &QLineEdit::textChanged, this, [=, this](const QString& text) {
            m_view->textChanged(field);
            if (const Operation change = m_earth->userEdited(field, toU16String(text)))
                dispatch(change, edit);
        });
    }

    // Selecting the option already selected emits no toggled(true).
    for (int i = 0; i < kOptionCount; ++i) {
        const Option option = Option(i);
        QRadioButton* button = m_view->option(option);
        connect(button, &QAbstractButton::toggled, this, [=, this](bool on) {
            if (!on) return;
            if (const Operation click = m_earth->userSelected(option)) dispatch(click, button);
        });
    }

    // The buttons and the panel, by the form's members: a renamed control
    // fails to compile here.
#define EARTH_CONNECT_CLICK(name, kind, operation) \
    connectClick(m_ui->name, ControlKind::kind, &TEarth::operation);
    EARTH_CONTROLS(EARTH_CONTROL_SKIP, EARTH_CONTROL_SKIP, EARTH_CONTROL_SKIP, EARTH_CONNECT_CLICK)
#undef EARTH_CONNECT_CLICK

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &EarthWindow::showGuide);
}

void EarthWindow::connectClick(QWidget* widget, ControlKind kind, Operation operation) {
    if (kind == ControlKind::Panel) {
        // A click on the panel's own background, not on a control on it.
        m_panelClicks.insert(widget, operation);
        widget->installEventFilter(this);
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button) throw std::logic_error("a button that is not one");
    connect(button, &QAbstractButton::clicked, this, [=, this] { dispatch(operation, button); });
}

Companions& EarthWindow::companions() {
    if (!m_companions) {
        m_companions = std::make_unique<Companions>(*m_earth, windowIcon());
        connect(this, &EarthWindow::eventHandled, m_companions.get(), &Companions::modelChanged);
        // As if typed: each field's text runs its change operation.
        connect(m_companions.get(), &Companions::impactExampleChosen, this,
                [this](const ImpactExample& example) {
                    m_ui->EditDencity->setText(example.density);
                    m_ui->EditSize->setText(example.diameter);
                    m_ui->EditVelocity->setText(example.velocity);
                    raise();
                    activateWindow();
                });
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
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (const Operation click = m_panelClicks.value(watched)) dispatch(click, watched);
    }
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

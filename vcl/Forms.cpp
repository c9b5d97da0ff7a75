// Forms over Qt main windows, and the application: start, run, dispatch point, error report.
#include "Forms.h"

#include "Announcement.h"
#include "Dialogs.h"
#include "Menus.h"
#include "QtBridge.h"
#include "QtGraphics.h"
#include "desktop/Accessibility.h"
#include "desktop/CommandLine.h"
#include "desktop/DecorationShadow.h"
#include "desktop/IconReading.h"
#include "desktop/Modality.h"
#include "desktop/Placement.h"
#include "desktop/Platform.h"
#include "desktop/Style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTranslator>
#include <QWindow>

#include <algorithm>

// The Qt window of a form: it turns the window manager's requests into the form's rules.
class TFormWindow : public QMainWindow {
public:
    explicit TFormWindow(TForm& Form) : FForm(&Form) {}
    // The form is destroyed before its window: nothing reaches it after this.
    void FormDestroyed() { FForm = nullptr; }
    // The desktop switched schemes: what reads on the fixed colours is decided anew.
    void SchemeChanged()
    {
        if (FForm)
            FForm->ApplyColours();
    }

protected:
    void closeEvent(QCloseEvent* Event) override
    {
        Event->ignore();
        if (FForm)
            FForm->Close();
    }

    void hideEvent(QHideEvent* Event) override
    {
        QMainWindow::hideEvent(Event);
        // Being minimised is a hide from the system; only the form's own hiding ends its modal run.
        if (FForm && !Event->spontaneous())
            FForm->Hidden();
    }

    // Escape closes a form shown modally, as its close box does; keys its controls leave come here.
    void keyPressEvent(QKeyEvent* Event) override
    {
        if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier &&
            QApplication::activeModalWidget() == this) {
            close();
            return;
        }
        QMainWindow::keyPressEvent(Event);
    }

    bool event(QEvent* Event) override
    {
        const bool Handled = QMainWindow::event(Event);
        if (!FForm)
            return Handled;
        switch (Event->type()) {
        case QEvent::Show:
            // Created by now; Qt 6.11 tells its Wayland frame only by the window's Expose.
            if (QWindow* Native = windowHandle())
                Native->installEventFilter(this);
            FForm->FrameChanged();
            break;
        case QEvent::Move:
            if (Event->spontaneous())
                FForm->Rearranged();
            FForm->FrameChanged();
            break;
        case QEvent::Resize:
            if (Event->spontaneous())
                FForm->Rearranged();
            break;
        case QEvent::WindowStateChange:
            FForm->StateChanged();
            break;
        default:
            break;
        }
        return Handled;
    }

    // On this window's own native window.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Qt 6.11's Wayland decoration: docs/desktops.md, "Where the windows go".
        if (FForm && Watched == windowHandle() && Event->type() == QEvent::Expose)
            FForm->FrameChanged();
        return QMainWindow::eventFilter(Watched, Event);
    }

private:
    TForm* FForm;
};

namespace {

// Tells every form's window, shown or not, of a switch of the desktop's scheme. Qt tells the
// application at once, each window only a pass of the event loop later (Qt 6.4).
class TSchemeWatch : public QObject {
protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == QCoreApplication::instance() && Event->type() == QEvent::ApplicationPaletteChange)
            for (QWidget* Window : QApplication::topLevelWidgets())
                if (auto* FormWindow = dynamic_cast<TFormWindow*>(Window))
                    FormWindow->SchemeChanged();
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new TFormWindow(*this)), FClient(new QWidget)
{
    Window()->setCentralWidget(FClient);
    SetVisible(false);
}

TForm::~TForm()
{
    static_cast<TFormWindow*>(Window())->FormDestroyed();
    // The controls go while the window that holds them is still there.
    DestroyComponents();
    if (Application->FMainForm == this)
        Application->FMainForm = nullptr;
}

QMainWindow* TForm::Window() const
{
    return static_cast<QMainWindow*>(Handle());
}

QWidget* TForm::ClientHandle() const
{
    return FClient;
}

QWidget* TForm::SurfaceHandle() const
{
    // The form's colour and font are its client area's; the menu bar keeps the desktop's.
    return FClient;
}

TPublishedTable TForm::Published()
{
    return {"TForm", {}, {}};
}

void TForm::SetMenu(TMainMenu* Value)
{
    FMenu = Value;
    if (FMenu)
        Window()->setMenuBar(FMenu->Handle());
    BoundsChanged();
}

void TForm::Show()
{
    SetVisible(true);
    Handle()->raise();
    Handle()->activateWindow();
}

void TForm::Hide()
{
    SetVisible(false);
}

void TForm::Close()
{
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

void TForm::Hidden()
{
    if (FModalLoop)
        FModalLoop->exit(mrCancel);
}

int TForm::ShowModal()
{
    if (FModalLoop)
        throw Exception("the form \"" + Name + "\" is already shown modally");
    if (TForm* Main = Application->MainForm(); Main && Main != this) {
        // Kept above the main window by the window manager; winId makes the native window first.
        // Only a dialog gets WM_TRANSIENT_FOR on X11, which GNOME needs to attach it.
        Window()->setWindowFlag(Qt::Dialog);
        Window()->winId();
        Window()->windowHandle()->setTransientParent(Main->Handle()->windowHandle());
    }
    {
        TModality Modality(*Window());
        // A handler may destroy the form while it is up: its window going ends the run, and
        // nothing of the form is touched after that.
        const QPointer<QWidget> Shown = Window();
        QEventLoop Loop;
        QObject::connect(Shown, &QObject::destroyed, &Loop, &QEventLoop::quit);
        Show();
        Modality.Shown();
        FModalLoop = &Loop;
        if (!Application->Terminated())
            Loop.exec();
        if (!Shown)
            return mrCancel;
        FModalLoop = nullptr;
        Hide();
    }
    // Closing the form is the only way out of it here, and a form destroyed gave no answer either.
    return mrCancel;
}

void TForm::CaptionChanged()
{
    Window()->setWindowTitle(ToQString(GetCaption()));
}

void TForm::VisibleChanged()
{
    if (!Handle())
        return;
    if (!GetVisible() && Handle()->isVisible()) {
        FHiddenFramePosition = TFramePosition{Handle()->frameGeometry().x(), Handle()->frameGeometry().y()};
        // Its first showing is over: where it goes and how large it is are the user's now.
        FPlaced.reset();
    } else if (GetVisible() && !Handle()->isVisible() && FHiddenFramePosition)
        // The window manager leaves a hidden window's inside at its frame's corner, and would
        // frame it from there: shown again, the frame goes back where it was.
        Handle()->move(FHiddenFramePosition->X, FHiddenFramePosition->Y);
    Handle()->setVisible(GetVisible());
    if (GetVisible())
        FocusFirstControl();
}

TForm::TFrameSize TForm::FrameSize() const
{
    // Asked of the window itself: the widget keeps the margins it last learned, and Qt 6.11
    // learns its Wayland decoration's only after the window is shown.
    const QMargins Margins = Handle()->windowHandle() ? Handle()->windowHandle()->frameMargins() : QMargins();
    // The frame the user sees, without the shadow Qt's own decoration casts around it.
    const QMargins Frame = Margins - DecorationShadow(Margins);
    return {Frame.left() + Frame.right(), Frame.top() + Frame.bottom()};
}

void TForm::BoundsChanged()
{
    // Left, Top, Width and Height are the outer frame; Qt sizes the inside of it.
    FAppliedFrameSize = FrameSize();
    // A small screen moves the window in, never shrinks it: its title bar and close box stay in reach.
    const QRect Designed(Left(), Top(), Width(), Height());
    const std::optional<QRect> Area = AvailableAreaFor(Designed);
    const QPoint Position = Area ? FittedPosition(Designed, *Area) : Designed.topLeft();
    const QSize Inside(std::max(Width() - FAppliedFrameSize.Width, 1),
                       std::max(Height() - FAppliedFrameSize.Height, 1));
    Handle()->move(Position);
    Handle()->resize(Inside);
    FPlaced = TPlacement{Position.x(), Position.y(), Inside.width(), Inside.height()};
}

namespace {

// Sized by the window manager for as long as it lasts: maximised, full screen or minimised.
bool InAState(const QWidget& Window)
{
    return Window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

} // namespace

void TForm::FrameChanged()
{
    // The window manager tells the frame's size only once the window is mapped.
    if (FPlaced && !InAState(*Handle()) && FrameSize() != FAppliedFrameSize)
        BoundsChanged();
}

void TForm::StateChanged()
{
    // Maximised or full screen, the window manager keeps its geometry and gives it back itself.
    if (Handle()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        FPlaced.reset();
    else
        // A frame learned while minimised is allowed for now (GNOME's mutter: docs/desktops.md).
        FrameChanged();
}

void TForm::Rearranged()
{
    if (!FPlaced || InAState(*Handle()))
        return;
    // A move or resize that comes with a new frame is the frame's; until a frame is known, Qt may
    // report the inside's place before it learns the frame around it.
    if (FAppliedFrameSize == TFrameSize{} || FrameSize() != FAppliedFrameSize)
        return;
    const QPoint Position = Handle()->frameGeometry().topLeft();
    if (Position.x() != FPlaced->X || Position.y() != FPlaced->Y || Handle()->width() != FPlaced->Width ||
        Handle()->height() != FPlaced->Height)
        FPlaced.reset();
}

void TForm::FocusFirstControl()
{
    if (QApplication::focusWidget() && Handle()->isAncestorOf(QApplication::focusWidget()))
        return;
    // The focus chain runs in tab order from the window itself.
    for (QWidget* W = Handle()->nextInFocusChain(); W && W != Handle(); W = W->nextInFocusChain())
        if (W->isVisibleTo(Handle()) && W->isEnabled() && (W->focusPolicy() & Qt::TabFocus)) {
            W->setFocus(Qt::TabFocusReason);
            return;
        }
}

void TForm::Dispatch(const TNotifyEvent& Event, TObject* Sender)
{
    Application->Dispatch(Event, Sender);
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    // Tab order: within each parent by TabOrder, a container's children right after it.
    std::vector<QWidget*> Chain;
    std::function<void(const TWinControl&)> Walk = [&](const TWinControl& Container) {
        std::vector<TWinControl*> Children;
        for (TControl* Control : Container.Controls())
            if (auto* Windowed = dynamic_cast<TWinControl*>(Control))
                Children.push_back(Windowed);
        std::stable_sort(Children.begin(), Children.end(),
                         [](const TWinControl* A, const TWinControl* B) { return A->TabOrder < B->TabOrder; });
        for (TWinControl* Child : Children) {
            Chain.push_back(Child->Handle());
            Walk(*Child);
        }
    };
    Walk(*this);
    for (std::size_t I = 1; I < Chain.size(); ++I)
        QWidget::setTabOrder(Chain[I - 1], Chain[I]);
}

bool TForm::ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    if (PropertyName == "Menu")
        Reader.Reference(Value, [this, &Reader, Where = Value.Where](TComponent* Component) {
            auto* MainMenu = dynamic_cast<TMainMenu*>(Component);
            if (!MainMenu)
                Reader.Fail(Where, "Menu must name a TMainMenu of this form");
            SetMenu(MainMenu);
        });
    else if (PropertyName == "PixelsPerInch") {
        if (Reader.Integer(Value) != 96)
            Reader.Fail(Value.Where, "forms are designed at 96 pixels per inch; give PixelsPerInch = 96");
    } else
        return TWinControl::ReadProperty(PropertyName, Value, Reader);
    return true;
}

TApplication::TApplication() : TComponent(nullptr)
{
}

TApplication::~TApplication()
{
    // Widgets cannot outlive the toolkit that made them.
    DestroyComponents();
}

void TApplication::Initialize(int& argc, char** argv)
{
    // The name the program was started by, a link's own name too, as Qt names it to the desktop.
    Title = argc > 0 ? ApplicationTitleFromExeName(argv[0]) : String();
    // Answered without a display, as a packager's or a user's terminal has none to offer.
    const bool OwnsQt = !QApplication::instance();
    if (OwnsQt)
        AnswerCommandLine(ReadCommandLine(argc, argv), Title);
    PrepareAccessibility();
    // The Wayland app_id; the X11 window class stays the executable's name (StartupWMClass).
    // Named before Qt starts, for Qt 6.11's portal: docs/desktops.md, "What Qt prints there".
    QGuiApplication::setDesktopFileName(KUBREL_DESKTOP_FILE_NAME);
    if (OwnsQt) {
        FQtApplication = OpenDisplay(argc, argv, Title);
        RefuseLeftOver(argc, argv, Title);
    }
    InstallAccessibility();
    QApplication::setQuitOnLastWindowClosed(false);
    FSchemeWatch = std::make_unique<TSchemeWatch>();
    QApplication::instance()->installEventFilter(FSchemeWatch.get());
    QApplication::setStyle(new TLayerStyle);
    QApplication::setWindowIcon(ReadApplicationIcon(":/MAINICON"));
    InstallFontSubstitutes();

    // Russian whatever the desktop's language: Qt's own texts too, when its translation is there.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    FTranslator = std::make_unique<QTranslator>();
    if (FTranslator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(FTranslator.get());
    FTerminated = false;
}

void TApplication::Run()
{
    if (!FMainForm)
        throw Exception("there is no main form to run: create one with CreateForm first");
    if (!FTerminated) {
        FMainForm->Show();
        QApplication::exec();
    }
    DestroyComponents();
    FMainForm = nullptr;
    if (FTranslator)
        QApplication::removeTranslator(FTranslator.get());
    FTranslator.reset();
    FSchemeWatch.reset();
    FQtApplication.reset();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Leaves every running event loop, modal ones included.
    QApplication::exit(0);
}

void TApplication::Dispatch(const TNotifyEvent& Event, TObject* Sender)
{
    TAnnouncement Answer;
    try {
        Event(Sender);
    } catch (...) {
        Answer.Discard();
        HandleException(Sender);
    }
}

void TApplication::HandleException(TObject*)
{
    try {
        throw;
    } catch (const Exception& E) {
        ShowException(E);
    } catch (const std::exception& E) {
        ShowException(Exception(E.what()));
    } catch (...) {
        // No exception class: nothing to tell of it but that.
        ShowException(Exception("an event handler stopped on an error of unknown kind (not an exception), "
                                "so what it was doing may be left unfinished"));
    }
}

void TApplication::ShowException(const Exception& E)
{
    String Text = E.Message;
    if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.')
        Text += '.';
    ShowErrorBox(Title, Text, FMainForm ? FMainForm->Handle() : nullptr);
}

String ApplicationTitleFromExeName(const String& ExeName)
{
    const QString Base = QFileInfo(ToQString(ExeName)).fileName().section('.', 0, 0);
    if (Base.isEmpty())
        return {};
    const qsizetype FirstLength = Base.front().isHighSurrogate() && Base.size() > 1 ? 2 : 1;
    return FromQString(Base.left(FirstLength) + Base.mid(FirstLength).toLower());
}

// Never destroyed on purpose: Run takes everything down while Qt is still whole, and a program
// that stops before Run must not have widgets destroyed after Qt's own statics are gone.
TApplication* Application = new TApplication;

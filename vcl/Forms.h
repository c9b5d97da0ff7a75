// Forms and the application object.
#pragma once

#include "Controls.h"
#include "FormReader.h"
#include "SysUtils.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QApplication;
class QEventLoop;
class QMainWindow;
class QObject;
class QTranslator;
class TMainMenu;

inline constexpr int mrCancel = 2;

// A top-level window. Its controls and their wiring come from the description named after its
// class; closing it hides it, and closing the main form ends the program.
class TForm : public TWinControl, public TEventDispatcher {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);

    void Show();
    void Hide();
    // Hides the form; the main form's closing ends the program.
    void Close();
    // Shows the form and runs events until it is hidden; input to other windows is blocked.
    int ShowModal();

    QWidget* ClientHandle() const override;
    QWidget* SurfaceHandle() const override;
    TPublishedTable Published() override;

    bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader) override;
    void Loaded() override;
    // To the application's one dispatch point, owned by it or not.
    void Dispatch(const TNotifyEvent& Event, TObject* Sender) override;

protected:
    template <class TFieldClass>
    static TPublishedField Field(const char* FieldName, TFieldClass*& Slot)
    {
        return {FieldName, [&Slot](TComponent* Component) {
                    Slot = dynamic_cast<TFieldClass*>(Component);
                    return Slot != nullptr;
                }};
    }

    template <class TSelf>
    TPublishedMethod Method(const char* MethodName, void (TSelf::*Handler)(TObject* Sender))
    {
        return {MethodName, TNotifyEvent(static_cast<TSelf*>(this), Handler)};
    }

    void CaptionChanged() override;
    void VisibleChanged() override;
    void BoundsChanged() override;

private:
    friend class TFormWindow;
    void Hidden();
    void FrameChanged();
    // The window system moved or resized the window.
    void Rearranged();
    // The window system put the window in a state (maximised, ...) or out of one.
    void StateChanged();
    void FocusFirstControl();
    QMainWindow* Window() const;

    QWidget* FClient;
    TMainMenu* FMenu = nullptr;
    QEventLoop* FModalLoop = nullptr;
    // How much the window manager's frame adds to the window, as last allowed for.
    struct TFrameSize {
        int Width = 0;
        int Height = 0;
        bool operator==(const TFrameSize&) const = default;
    };
    TFrameSize FrameSize() const;
    TFrameSize FAppliedFrameSize;
    // Where the frame was when the form was last hidden, the user's own move included.
    struct TFramePosition {
        int X = 0;
        int Y = 0;
    };
    std::optional<TFramePosition> FHiddenFramePosition;
    // Where the form last put the frame and how large the inside, while that holds: a frame
    // learned late is then allowed for, but not while the window is minimised. None once the user
    // or the window manager has moved, resized, maximised or made it full screen, or it was hidden.
    struct TPlacement {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };
    std::optional<TPlacement> FPlaced;
};

class TApplication : public TComponent, public TEventDispatcher {
public:
    TApplication();
    ~TApplication() override;

    // Prepares the toolkit; argc and argv must outlive the application, as main's do.
    void Initialize(int& argc, char** argv);

    // Creates a form owned by the application and reads its description; the first form
    // created becomes the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& Reference)
    {
        Reference = nullptr;
        auto Form = std::make_unique<TFormClass>(this);
        TFormReader::ReadResource(*Form);
        Reference = Form.release();
        if (!FMainForm) {
            // A new main form begins a new run.
            FMainForm = Reference;
            FTerminated = false;
        }
    }

    // Shows the main form and runs events until Terminate; then the forms are destroyed.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    TForm* MainForm() const { return FMainForm; }
    String Title;

    // The one way events reach handlers: what a handler lets escape is reported here.
    void Dispatch(const TNotifyEvent& Event, TObject* Sender) override;
    void HandleException(TObject* Sender);
    void ShowException(const Exception& E);

private:
    friend class TForm;
    std::unique_ptr<QApplication> FQtApplication;
    std::unique_ptr<QTranslator> FTranslator;
    // Hands a switch of the desktop's scheme to every form.
    std::unique_ptr<QObject> FSchemeWatch;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

extern TApplication* Application;

// The executable's file name without its folder, cut at its first "." and, but for its first
// character, in lower case.
String ApplicationTitleFromExeName(const String& ExeName);

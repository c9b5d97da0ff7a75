// Deals with modal windows from inside their event loops, where the action that opened one is
// still waiting. The handler for the next modal window is set before the action; a modal window
// nobody expected is reported and closed, so that a run never hangs on it.
#pragma once

#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

class TModalWatch {
public:
    using THandler = std::function<void(QWidget* Modal)>;
    using TReport = std::function<void(const QString& Complaint)>;

    explicit TModalWatch(TReport Report);

    // Handler runs once the next modal window is shown, and must close it.
    void Expect(THandler Handler);
    // True when the expected window came and was dealt with.
    bool Seen() const { return FSeen; }
    void Forget();

private:
    void Poll();

    TReport FReport;
    THandler FHandler;
    bool FSeen = false;
    QTimer FTimer;
};

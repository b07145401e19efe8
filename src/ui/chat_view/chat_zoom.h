// The zoom of the chat: Ctrl+Plus, Ctrl+Minus and Ctrl+0 in the window, Ctrl+wheel over the
// chat view, in steps of settings/view_settings.h. It scales the view's font, so the page is
// not reloaded and FORMAT's sizes keep their proportions; the tables that follow it (the DX
// spots) scale with it. Each change is written at once to VIEW Zoom.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <vector>

class QTextBrowser;

namespace velkor {

class SettingsStore;

class ChatZoom final : public QObject {
    Q_OBJECT

public:
    // Takes VIEW Zoom at once. Owned by the view.
    ChatZoom(QTextBrowser& view, SettingsStore& settings);
    // The window's shortcuts for it.
    void AddShortcuts(QWidget& window);
    // widget's font scales with the chat's from now on.
    void Follow(QWidget& widget);

    // Applies percent (held within the steps' range) and, unless store is false (it has been
    // written already), stores it.
    void SetPercent(int percent, bool store = true);
    void In();
    void Out();
    void Reset();

signals:
    void Changed(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Follower {
        QPointer<QWidget> widget;
        QFont base;
    };
    void Apply(QWidget& widget, const QFont& base) const;

    QTextBrowser& view_;
    SettingsStore& settings_;
    QFont base_;
    std::vector<Follower> followers_;
    int percent_ = 100;
    int wheelAngle_ = 0; // a touchpad's small steps, summed to a notch
};

} // namespace velkor

#pragma once

class Text;

/// Writes "4:07" into a label, and only when the number has changed, so that it can be asked every frame.
class CountdownLabel {
public:
    /// Null does nothing.
    void Show(Text* label, int seconds);

private:
    int shownSeconds = -1;
};

#pragma once

#include <QPushButton>

#include <cstdint>

// A command button with a coloured face (the tabs BB, the selectors Command1, Command3).
// Faces are plain 0xRRGGBB values, as the constructor's logic gives them.
class FaceButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FaceButton)

public:
    FaceButton(const QString &caption, std::uint32_t face, QWidget *parent);

    void setFace(std::uint32_t face);
    std::uint32_t face() const { return m_face; }

private:
    std::uint32_t m_face = 0;
};

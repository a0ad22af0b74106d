#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace merrowin::engine {

// A user-interface element drawn with a tint colour (images, texts). Drawing it is a backend's
// business; fades and tints change the colour.
class Graphic : public Component {
public:
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    Color mColor;
};

} // namespace merrowin::engine

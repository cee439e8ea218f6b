#pragma once

#include "engine/ui/Graphic.h"

/// An area of the interface that takes touches and draws nothing, whatever its colour: it catches
/// the presses meant for nothing behind it.
class NonDrawingGraphic : public Graphic {
public:
    bool IsShapeStale() const override { return false; }

protected:
    void BuildShape(TriangleBatch& shape, Rect /*rect*/) override { shape.Clear(); }

    COMPONENT(NonDrawingGraphic, Graphic);
};

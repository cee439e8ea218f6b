#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/RunSorter.h"

#include <vector>

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class SceneObject;
class Selectable;

/// What one canvas shows: its graphics in drawing order, and their triangles in the canvas's space.
/// Both are made when first needed and kept until something changes. The interface's own.
class CanvasContent {
public:
    /// Has the tree walked again.
    void Forget() { m_structureVersion = 0; }

    /// Brings the triangles up to date, as drawing does.
    void BuildIfChanged(const Canvas& canvas);
    void Draw(const Canvas& canvas, TriangleBatch& batch);
    Rect GetDrawnArea(const Canvas& canvas);
    Ref<Graphic> Raycast(const Canvas& canvas, Vec2 screenPoint);

private:
    /// What an object's group, mask and control do to the graphics from there down.
    struct Scope {
        /// The index of the scope round it. The first scope is its own.
        size_t outer = 0;
        Ref<SceneObject> object {};
        Ref<CanvasGroup> group {};
        Ref<Mask> mask {};
        Ref<Selectable> control {};
        Ref<Canvas> canvas {};

        // As last built.
        float ownAlpha = 1;
        Vec2 ownSquash { 1 };
        uint32_t placementVersion = 0;

        // With those round it, in the canvas's space.
        float alpha = 1;
        Mat4 squash {};
        std::optional<Rect> clip {};
    };

    struct Element {
        Ref<Graphic> graphic;
        size_t scope = 0;

        // As last built.
        Colour colour {};
        uint32_t placementVersion = 0;
    };

    void CollectIfChanged(const Canvas& canvas);
    void Collect(Ref<SceneObject> object, size_t scope);
    size_t OpenScope(Scope scope);
    bool LetsThrough(size_t scope, Vec2 screenPoint) const;

    /// Brings the "as last built" values up to date, and answers whether any was not.
    bool NoteChanges();
    void Resolve(Scope& scope, const Mat4& worldToCanvas) const;

    Ref<SceneObject> m_root;
    uint32_t m_structureVersion = 0;
    bool m_isBuilt = false;
    std::vector<Scope> m_scopes;
    std::vector<Element> m_elements;
    RunSorter m_triangles;
};

#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Picture.h"

class MNISTClassifier;
class UIDrawingImage;

/// Reads the number that the player writes in the boxes below it, one digit to a box. It looks at
/// them whenever the finger is lifted, and reports a change by `PriceUpdated` and `PriceSet`.
class HandWritingManager : public BaseBehaviour {
public:
    static Ref<HandWritingManager> Instance() { return s_instance; }

    /// A second manager removes itself.
    void Awake() override;
    void Update() override;
    void CheckContent() const override;

    /// One character for each box, shown or not: a digit, or a blank for an empty one.
    const std::string& GuessedNumber() const { return m_guessedNumber; }
    const std::vector<Ref<UIDrawingImage>>& Boxes() const { return m_uiDrawingImages; }

    /// Shows only that many boxes.
    void SetMaxDigits(int value);
    void SetAllowPainting(bool value);
    void ClearTextures();
    void ReadBoxes();

    /// `MNISTClassifier::NO_DIGIT` without a drawing.
    int ProcessTexture(const Picture* texture, Picture& mnistReadyImage) const;
    /// Frames a drawing as the classifier was trained to see it; art/digits holds the same rules.
    static void ConvertToLoResTexture(const Picture& source, Picture& output);
    /// From the lowest to the highest coordinates of the pixels that are not transparent.
    static Rect FindBoundsOfImage(const Picture& image);
    /// The part of a drawing that is read, given the bounds of its ink.
    static Rect FrameBounds(Rect bounds);
    /// Fills `output` with a part of `source`, which is black beyond its edges.
    static void ScaleTexture(Picture& output, const Picture& source, Rect sourceRect);

private:
    static void TintBox(Ref<UIDrawingImage> box, Colour colour);

    static inline Ref<HandWritingManager> s_instance;

    /// Of a box that holds a digit.
    Colour m_goodColor { 0, 1, 0, 1 };

    std::vector<Ref<UIDrawingImage>> m_uiDrawingImages;
    std::vector<Picture> m_mnistReadyImages;
    Ref<MNISTClassifier> m_classifier;
    std::string m_guessedNumber;

    COMPONENT(HandWritingManager, BaseBehaviour, m_goodColor);
    METHODS(ClearTextures);
};

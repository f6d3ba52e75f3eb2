#include "engine/ui/UiComponents.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegacyAnimation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

using nlohmann::json;

// Calls `set` only when ReadField reports success, so otherwise the component is not touched. T
// has to be named at the call, because it cannot be deduced from the arguments.
template <class T, class Set>
void Read(const json& fields, std::string_view name, Set&& set) {
    T value{};
    if (ReadField(fields, name, value)) set(value);
}

// Null when the context finds no node; the callers then keep the reference the component already
// has.
RectTransform* RectAt(const json& fields, std::string_view name, const TemplateContext& context) {
    GameObject* node = context.Node(fields, name);
    return node ? &RectTransform::Of(*node) : nullptr;
}

// Shared by the Image, RawImage and Text loaders, which call it before reading their own fields.
void ReadGraphic(Graphic& graphic, const json& fields) {
    if (auto color = UiFields::ReadColor(fields, "color")) graphic.SetColor(*color);
    Read<bool>(fields, "raycastTarget", [&](bool v) { graphic.SetRaycastTarget(v); });
}

// Configure takes all four values together, so each missing one is filled in from the rect itself.
// A template that gives only "pivot" thus keeps the anchors and the size. For the position, a node
// at (3, 5, 0) without "anchoredPosition" gets (3, 5).
void LoadRect(RectTransform& rect, const json& fields, const TemplateContext&) {
    rect.Configure(UiFields::ReadVector2(fields, "anchorMin").value_or(rect.anchorMin()),
                   UiFields::ReadVector2(fields, "anchorMax").value_or(rect.anchorMax()),
                   UiFields::ReadVector2(fields, "pivot").value_or(rect.pivot()),
                   UiFields::ReadVector2(fields, "sizeDelta").value_or(rect.sizeDelta()));
    // Without an anchored position, the node's "position" is read as one.
    const Vector3 local = rect.transform().localPosition();
    rect.SetAnchoredPosition(
        UiFields::ReadVector2(fields, "anchoredPosition").value_or(Vector2{local.x, local.y}));
}

void LoadImage(Image& image, const json& fields, const TemplateContext&) {
    ReadGraphic(image, fields);
    Read<std::string>(fields, "sprite", [&](std::string v) { image.SetSprite(std::move(v)); });
    // The enum readers return an optional; without a value the image keeps its present type or
    // fill method.
    if (auto type = UiFields::ReadImageType(fields, "imageType")) image.SetType(*type);
    if (auto method = UiFields::ReadFillMethod(fields, "fillMethod")) image.SetFillMethod(*method);
    Read<float>(fields, "fillAmount", [&](float v) { image.SetFillAmount(v); });
    Read<bool>(fields, "preserveAspect", [&](bool v) { image.SetPreserveAspect(v); });
}

void LoadRawImage(RawImage& image, const json& fields, const TemplateContext&) {
    ReadGraphic(image, fields);
    Read<std::string>(fields, "texture",
                      [&](std::string v) { image.SetTextureName(std::move(v)); });
}

void LoadText(Text& text, const json& fields, const TemplateContext&) {
    ReadGraphic(text, fields);
    Read<std::string>(fields, "text", [&](std::string v) { text.SetText(std::move(v)); });
    Read<std::string>(fields, "font", [&](std::string v) { text.SetFont(std::move(v)); });
    Read<int>(fields, "fontSize", [&](int v) { text.SetFontSize(v); });
    if (auto anchor = UiFields::ReadTextAnchor(fields, "alignment")) text.SetAlignment(*anchor);
    Read<bool>(fields, "bestFit", [&](bool v) { text.SetBestFit(v); });
    Read<bool>(fields, "singleLine", [&](bool v) { text.SetSingleLine(v); });
    int minSize = text.minSize();
    int maxSize = text.maxSize();
    ReadField(fields, "minSize", minSize);
    ReadField(fields, "maxSize", maxSize);
    text.SetBestFitRange(minSize, maxSize);
    Read<float>(fields, "lineSpacing", [&](float v) { text.SetLineSpacing(v); });
    Read<bool>(fields, "richText", [&](bool v) { text.SetRichText(v); });
}

void LoadButton(Button& button, const json& fields, const TemplateContext&) {
    Read<bool>(fields, "interactable", [&](bool v) { button.SetInteractable(v); });
    Read<float>(fields, "pressedScale", [&](float v) { button.SetPressedScale(v); });
    // Names are compared exactly, including case, so "scale" is reported as unknown and the button
    // keeps its transition.
    Read<std::string>(fields, "transition", [&](const std::string& v) {
        if (v == "None") {
            button.SetTransition(ButtonTransition::None);
        } else if (v == "ColorTint") {
            button.SetTransition(ButtonTransition::ColorTint);
        } else if (v == "Scale") {
            button.SetTransition(ButtonTransition::Scale);
        } else {
            Log::Error("ui template field transition: unknown value '{}'", v);
        }
    });
}

// The graphic and the value may come in either order, since both setters end by showing or hiding
// the mark. Without "isOn", SetGraphic alone brings the mark in line with the current value, which
// is off for a new toggle. The value is set without notifying, so loading a template calls no
// listeners.
void LoadToggle(Toggle& toggle, const json& fields, const TemplateContext& context) {
    Read<bool>(fields, "interactable", [&](bool v) { toggle.SetInteractable(v); });
    if (GameObject* graphic = context.Node(fields, "graphic")) toggle.SetGraphic(graphic);
    Read<bool>(fields, "isOn", [&](bool v) { toggle.SetIsOnWithoutNotify(v); });
}

void LoadSlider(Slider& slider, const json& fields, const TemplateContext& context) {
    if (RectTransform* fill = RectAt(fields, "fillRect", context)) slider.SetFillRect(fill);
    // As with the toggle, the loader uses the setter that does not notify.
    Read<float>(fields, "value", [&](float v) { slider.SetValueWithoutNotify(v); });
}

// The content and viewport are other nodes, so they are looked up through the context, while the
// remaining fields are plain values.
void LoadScrollRect(ScrollRect& scroll, const json& fields, const TemplateContext& context) {
    if (RectTransform* content = RectAt(fields, "content", context)) scroll.SetContent(content);
    if (RectTransform* viewport = RectAt(fields, "viewport", context)) scroll.SetViewport(viewport);
    Read<bool>(fields, "horizontal", [&](bool v) { scroll.SetHorizontal(v); });
    Read<bool>(fields, "vertical", [&](bool v) { scroll.SetVertical(v); });
    Read<bool>(fields, "inertia", [&](bool v) { scroll.SetInertia(v); });
    Read<float>(fields, "elasticity", [&](float v) { scroll.SetElasticity(v); });
    Read<float>(fields, "decelerationRate", [&](float v) { scroll.SetDecelerationRate(v); });
}

void LoadGroup(CanvasGroup& group, const json& fields, const TemplateContext&) {
    Read<float>(fields, "alpha", [&](float v) { group.SetAlpha(v); });
    Read<bool>(fields, "interactable", [&](bool v) { group.SetInteractable(v); });
    Read<bool>(fields, "blocksRaycasts", [&](bool v) { group.SetBlocksRaycasts(v); });
}

void LoadLayout(VerticalLayoutGroup& layout, const json& fields, const TemplateContext&) {
    Read<float>(fields, "spacing", [&](float v) { layout.SetSpacing(v); });
    Read<std::vector<float>>(fields, "padding", [&](const std::vector<float>& v) {
        // All four sides or none: a list of another length is logged and the padding stays as it
        // was. [8, 8, 4, 2] means 8 at the left and right, 4 at the top and 2 at the bottom.
        if (v.size() != 4) {
            Log::Error("ui template field padding: expected [left, right, top, bottom]");
            return;
        }
        layout.SetPadding({v[0], v[1], v[2], v[3]});
    });
    Read<std::string>(fields, "childAlignment", [&](const std::string& v) {
        using A = VerticalLayoutGroup::Alignment;
        if (v == "Left" || v == "Center" || v == "Right") {
            // The test above admits three names only, so the last branch can only be "Right".
            layout.SetChildAlignment(v == "Left" ? A::Left : v == "Center" ? A::Center : A::Right);
        } else {
            Log::Error("ui template field childAlignment: unknown value '{}'", v);
        }
    });
    Read<bool>(fields, "childControlWidth", [&](bool v) { layout.SetChildControlWidth(v); });
    Read<bool>(fields, "fitContentHeight", [&](bool v) { layout.SetFitContentHeight(v); });
}

void LoadAnimation(LegacyAnimation& animation, const json& fields, const TemplateContext&) {
    auto clips = fields.find("clips");
    // Having no clips is allowed and is not logged.
    if (clips == fields.end()) return;
    // The loop below would also run over the values of a JSON object or over a single scalar, so
    // anything but an array is turned away first.
    if (!clips->is_array()) {
        Log::Error("ui template field clips: expected a list of clips");
        return;
    }
    for (const auto& clip : *clips) {
        // An entry for which ReadClip returns nothing is left out, and the clips after it are
        // still added.
        if (auto parsed = UiFields::ReadClip(clip)) animation.AddClip(std::move(*parsed));
    }
}

void LoadSafeArea(SafeArea& area, const json& fields, const TemplateContext&) {
    Read<std::string>(fields, "edge", [&](const std::string& edge) {
        if (edge == "top" || edge == "bottom") {
            area.SetEdge(edge == "top" ? SafeArea::Edge::Top : SafeArea::Edge::Bottom);
        } else {
            Log::Error("ui template field edge: \"{}\" is neither \"top\" nor \"bottom\"", edge);
        }
    });
}

}  // namespace

void RegisterUiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Canvas>(
        "Canvas", [](Canvas& canvas, const json& fields, const TemplateContext&) {
            Read<int>(fields, "sortingOrder", [&](int v) { canvas.SetSortingOrder(v); });
        });
    registry.Register<RectTransform>("RectTransform", LoadRect);
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", LoadLayout);
    registry.Register<Image>("Image", LoadImage);
    registry.Register<RawImage>("RawImage", LoadRawImage);
    registry.Register<Text>("Text", LoadText);
    registry.Register<Button>("Button", LoadButton);
    registry.Register<Toggle>("Toggle", LoadToggle);
    registry.Register<Slider>("Slider", LoadSlider);
    registry.Register<ScrollRect>("ScrollRect", LoadScrollRect);
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<CanvasGroup>("CanvasGroup", LoadGroup);
    registry.Register<LegacyAnimation>("LegacyAnimation", LoadAnimation);
    registry.Register<SafeArea>("SafeArea", LoadSafeArea);
}

}  // namespace engine

#pragma once

namespace engine {

// Registers the UI components with the ComponentRegistry under their class names, with
// loaders for the template fields each header lists: Canvas, RectTransform,
// VerticalLayoutGroup, Image, RawImage, Text, Button, Toggle, Slider, ScrollRect,
// RectMask2D, CanvasGroup, LegacyAnimation. Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine

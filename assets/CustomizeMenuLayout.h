#pragma once

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

class CustomizeMenu;

// The skin shop on the main canvas: "CustomizeMenu" (hidden until opened) with the big model,
// name, price, the main buttons and the paged grid, and the "OpenCustomizeMenuButton" standing
// in the main menu where its skins button was. Registers the page "CustomizeElementsGrid", the
// page dot "CustomizeElementsPageDot", the cell "CustomizeElement" and the padlock meshes, and
// puts the CustomizeMenu component on the canvas object beside the interface manager, whose
// main menu must already be built.
CustomizeMenu& BuildCustomizeMenu(engine::GameObject& canvasRoot);

// The three templates and the padlock meshes; registering twice leaves the first ones.
void AddCustomizeTemplates(engine::Resources& resources);

#pragma once
// The token exchange's window: the held tokens, two pages of five offers, each payable as wood,
// crystal or essence, the page controls and the close control; the HUD's token badge opens it.
namespace nk {

class Scene;
class GameObject;
class TokenShop;
class Button;

void BuildTokenShopPanel(Scene& scene, GameObject& canvas, TokenShop& shop, Button& badge);

}  // namespace nk

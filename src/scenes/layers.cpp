#include "scenes/layers.h"

#include "platform/render/camera.h"

namespace tarnwick {

Object& addOverlayGroup(Object& parent, std::string name, Overlay overlay) {
    Object& group = parent.addChild(std::move(name));
    group.setLayer(overlay.layer);
    // Fixed here, because an object that is kept across scenes leaves behind the root that it took this from.
    group.setUnitsPerPixel(parent.unitsPerPixel());
    return group;
}

Object& addOverlayCamera(Object& parent, std::string name, Overlay overlay) {
    Object& object = addOverlayGroup(parent, std::move(name), overlay);
    auto& camera = object.add<Camera>(object.unitsPerPixel() * screenSize().y / 2);
    camera.layers = layerBit(overlay.layer);
    camera.depth = overlay.depth;
    return object;
}

Camera& addWindowCamera(Object& parent, std::string name, Overlay overlay, Bounds window) {
    Camera& camera = *addOverlayCamera(parent, std::move(name), overlay).get<Camera>();
    camera.orthographicSize = parent.unitsPerPixel() * window.size.y / 2;
    camera.viewport = {window.centre / screenSize() + 0.5f, window.size / screenSize()};
    return camera;
}

}  // namespace tarnwick

#pragma once
// The pre-check every edit passes before it is sent: it edits the caller's parameter
// map in place (the map is taken by non-constant reference for that reason) so that
// the device receives only what changes and never a geometry it cannot show. Keys
// equal to the model's values are dropped, rectangles widened to a minimum derived
// from the source and borders limited to half of their window.

#include <tarvik/tarvik_global.h>

#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/mvritem.h>
#include <model/screen.h>

#include <publicfiles/parameter.h>

#include <map>

class TARVIK_EXPORT ModelDataManager
{
public:
    static ModelDataManager* instance();

    // Device name (key 3).
    void checkModelData(std::map<Model::Device::ParameterType, any>& map, Model::Device* device);
    // Crop rectangle (key 13).
    void checkModelData(std::map<Model::Input::ParameterType, any>& map, Model::Input* input);
    // Input name (key 0), then frame timing (key 5); called after the input form.
    void checkModelData(std::map<Model::Input::ParameterType, any>& map, Model::IOProperty* input);
    // Grid (11), switch-effect type (8), switch speed (10), time line (7).
    void checkModelData(std::map<Model::Screen::ParameterType, any>& map, Model::Screen* screen);
    // Window rectangle with the borders it implies (22), border height (12), border
    // width (11), shape (31).
    void checkModelData(std::map<Model::Layer::ParameterType, any>& map, Model::Layer* layer);
    // Window rectangle (WindowRect).
    void checkModelData(std::map<Model::MVRItem::ParameterType, any>& map, Model::MVRItem* item);

private:
    ModelDataManager() = default;

    // One rule for one key of one model type; nothing when the key is absent.
    template<class T, class E, E Key>
    void checkModelLeafData(std::map<E, any>& map, T* object);
};

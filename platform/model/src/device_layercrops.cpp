/*
 * Copies one crop rectangle to the layers whose current source is a given input key, found by
 * walking the device's screens, either with the crop switched on or with the input's own intercept
 * and enable flag.
 */
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/screen.h>

namespace Model {

namespace {

void writeCrop(const Device& device, uchar keyNo, const QRect& crop, bool enabled)
{
    for (const auto& screen : device.getScreens()) {
        if (!screen)
            continue;
        for (const auto& layer : screen->getLayers()) {
            if (!layer)
                continue;
            const auto source = layer->getLayerSource();
            // The key alone is not enough, since a source of another type may carry the same
            // number.
            if (source.first != Layer::InputSource || source.second != keyNo)
                continue;
            layer->setLayerCrop(crop);
            layer->setSourceCropEnabled(enabled);
        }
    }
}

} // namespace

void Device::updateLayerCrops(uchar keyNo, const QRect& crop)
{
    writeCrop(*this, keyNo, crop, true);
}

void Device::updateLayerCrops(const weak_RInput& input)
{
    if (!input)
        return;
    writeCrop(*this, input->getKeyNo(), input->getIntercept(), input->getInterceptEnable());
}

} // namespace Model

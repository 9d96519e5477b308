/*
 * Plain value records that a preset keeps in its lists, one per screen or AUX screen, each tied to
 * its screen by a key number and not by a pointer. Both can be compared with ==, which also makes
 * lists of them comparable.
 */
#pragma once
// The content of a preset per screen and per AUX screen. Copies share the layer
// objects, as copies of vectors of shared pointers do.

#include <model/auxlayer.h>
#include <model/layer.h>
#include <model/materail.h>

#include <QPoint>
#include <QSize>

#include <memory>
#include <vector>

namespace Model {

struct PresetScreenElement
{
    uchar m_keyNo = 0;
    QSize m_frame;
    int m_rows = 0;
    int m_cols = 0;
    // Editing a layer through one copy of the element shows in every other copy; clone the layers
    // first if the copies must differ.
    std::vector<std::shared_ptr<Layer>> m_layers;
    int m_bkgKey = 255;
    int m_logoKey = 255;
    // Strong handles, whereas Screen keeps weak ones for its bound materials.
    Strell::strong_refrence<Materail> m_bkg;
    Strell::strong_refrence<Materail> m_logo;
    QPoint m_pvwLogoPos;
    QPoint m_pgmLogoPos;

    // Layers are compared by pointer, not by content. Two elements with identical but separately
    // created layers are unequal, and a layer edited in place still leaves its element equal to an
    // earlier copy.
    bool operator==(const PresetScreenElement& o) const
    {
        return m_keyNo == o.m_keyNo && m_frame == o.m_frame && m_rows == o.m_rows && m_cols == o.m_cols
               && m_layers == o.m_layers && m_bkgKey == o.m_bkgKey && m_logoKey == o.m_logoKey && m_bkg == o.m_bkg
               && m_logo == o.m_logo && m_pvwLogoPos == o.m_pvwLogoPos && m_pgmLogoPos == o.m_pgmLogoPos;
    }
};

struct PresetAuxScreenElement
{
    uchar m_keyNo = 0;
    uchar m_outputCount = 0;
    std::vector<std::shared_ptr<AuxLayer>> m_layers;

    // As for screens, equal layers means the same layer objects in the same order.
    bool operator==(const PresetAuxScreenElement& o) const
    {
        return m_keyNo == o.m_keyNo && m_outputCount == o.m_outputCount && m_layers == o.m_layers;
    }
};

} // namespace Model

Q_DECLARE_METATYPE(Model::PresetScreenElement)
Q_DECLARE_METATYPE(Model::PresetAuxScreenElement)

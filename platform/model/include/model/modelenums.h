#pragma once
// Enumerations shared by several model classes.

#include <model/model_global.h>

#include <QMetaType>

namespace Model {

// Layer capacity: SL, DL, 4K (resource weights 1, 2, 4); 255 none.
enum CapacityMode { SL = 0, DL = 1, K4 = 2, InvalidCapacity = 255 };

// Connector kind as the catalogues number it (0 none, 1 VGA, 2 DVI, 3 HDMI 1.4, 4 DP 1.1,
// 5 HDMI 2.0, 6 DP 1.2, 7 SDI, 8 HDMI 2.0 4K, 9 CVBS, 10 YPbPr, 13 USB, 14 EXP,
// 16 12G-SDI, 17 HDMI 2.1, 21 fibre, 22 AUX HDMI, 23 AUX DVI).
enum ConnectorType : quint8 {
    CT_None = 0,
    CT_VGA = 1,
    CT_DVI = 2,
    CT_HDMI14 = 3,
    CT_DP11 = 4,
    CT_HDMI20 = 5,
    CT_DP12 = 6,
    CT_SDI = 7,
    CT_HDMI20_4K = 8,
    CT_CVBS = 9,
    CT_YPbPr = 10,
    CT_USB = 13,
    CT_EXP = 14,
    CT_SDI12G = 16,
    CT_HDMI21 = 17,
    CT_Fibre = 21,
    CT_AuxHDMI = 22,
    CT_AuxDVI = 23
};

// Connector work mode; 1 refuses an output.
enum WorkMode : quint8 { WM_Default = 0, WM_NoOutput = 1 };

// Catalogue card kind of a connector look-up.
enum CardType { CardSlotConnector = 0, CardInput = 1, CardOutput = 2 };

enum QzLedColor { Led_Red = 0, Led_Blue = 1, Led_Green = 2, Led_Yellow = 3, Led_White = 4, Led_Purple = 5 };

} // namespace Model

Q_DECLARE_METATYPE(Model::CapacityMode)
Q_DECLARE_METATYPE(Model::ConnectorType)
Q_DECLARE_METATYPE(Model::QzLedColor)

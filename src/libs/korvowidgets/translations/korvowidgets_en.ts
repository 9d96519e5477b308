<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Korvo::Widgets::AttributeSetWidget</name>
    <message>
        <location filename="../src/attributesetwidget.cpp" line="119"/>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <location filename="../src/attributesetwidget.cpp" line="122"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::CheckedOutputs</name>
    <message>
        <location filename="../src/checkedoutputs.cpp" line="33"/>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../src/checkedoutputs.cpp" line="42"/>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ColorSliders</name>
    <message>
        <location filename="../src/colorwidget.cpp" line="81"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="82"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="83"/>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ColorWidget</name>
    <message>
        <location filename="../src/colorwidget.cpp" line="163"/>
        <source>title</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="166"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="186"/>
        <source>Overall</source>
        <translation>Overall</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="187"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="188"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="189"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="190"/>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ConnectorContentWidget</name>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="254"/>
        <source>Not implemented connector type</source>
        <translation>Not implemented connector type</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="259"/>
        <source>SDI Connector Settings</source>
        <translation>SDI Connector Settings</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="266"/>
        <source>HDMI Connector Settings</source>
        <translation>HDMI Connector Settings</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="277"/>
        <source>DVI Connector Settings</source>
        <translation>DVI Connector Settings</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ConnectorWidget</name>
    <message>
        <location filename="../src/connectorwidget.cpp" line="186"/>
        <source>Connector Set</source>
        <translation>Connector Set</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::DMTEditFrame</name>
    <message>
        <location filename="../src/dmteditframe.cpp" line="41"/>
        <location filename="../src/dmteditframe.cpp" line="132"/>
        <source>Horizontal </source>
        <translation>Horizontal </translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="42"/>
        <location filename="../src/dmteditframe.cpp" line="134"/>
        <source>Vertical </source>
        <translation>Vertical </translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="84"/>
        <source>Existing Template</source>
        <translation>Existing Template</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="85"/>
        <source>Custom Template</source>
        <translation>Custom Template</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="125"/>
        <source>Choose EDID templates file</source>
        <translation>Choose EDID templates file</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="141"/>
        <source>Refresh Rate</source>
        <translation>Refresh Rate</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="523"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="524"/>
        <source>Failed to read EDID file!
%1
%2</source>
        <translation>Failed to read EDID file!
%1
%2</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::DVIConnectorWidget</name>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="93"/>
        <location filename="../src/connectorcontentwidget.cpp" line="156"/>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="95"/>
        <location filename="../src/connectorcontentwidget.cpp" line="156"/>
        <source>DL</source>
        <translation>DL</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="97"/>
        <location filename="../src/connectorcontentwidget.cpp" line="156"/>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="120"/>
        <source>Color/Sample/Bit</source>
        <translation>Color/Sample/Bit</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="120"/>
        <source>Color Range</source>
        <translation>Color Range</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="121"/>
        <source>Connector Capacity</source>
        <translation>Connector Capacity</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="145"/>
        <source>RGB/4:4:4/8</source>
        <translation>RGB/4:4:4/8</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="145"/>
        <source>YCbCr/4:2:2/10</source>
        <translation>YCbCr/4:2:2/10</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="151"/>
        <source>RGB_Full_Range</source>
        <translation>RGB_Full_Range</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="151"/>
        <source>RGB_Reduced_Range</source>
        <translation>RGB_Reduced_Range</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="151"/>
        <source>SMPTE_Full_Range</source>
        <translation>SMPTE_Full_Range</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="151"/>
        <source>SMPTE_Reduced_Range</source>
        <translation>SMPTE_Reduced_Range</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidDMTSchemaDisplayWidget</name>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="68"/>
        <source>Active Video</source>
        <translation>Active Video</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="90"/>
        <source>Hor Sync Time</source>
        <translation>Hor Sync Time</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="92"/>
        <source>H Back Porch</source>
        <translation>H Back Porch</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="94"/>
        <source>Hor Active Video</source>
        <translation>Hor Active Video</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="96"/>
        <source>H Front Porch</source>
        <translation>H Front Porch</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="132"/>
        <source>Ver Sync Time</source>
        <translation>Ver Sync Time</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="132"/>
        <source>V Back Porch</source>
        <translation>V Back Porch</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="133"/>
        <source>Ver Acive Video</source>
        <translation>Ver Active Video</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="133"/>
        <source>V Front Porch</source>
        <translation>V Front Porch</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidSupplement</name>
    <message>
        <location filename="../src/edidsupplement.cpp" line="216"/>
        <location filename="../src/edidsupplement.cpp" line="252"/>
        <location filename="../src/edidsupplement.cpp" line="258"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="251"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="253"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="254"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="255"/>
        <source>FreshRate</source>
        <translation>Refresh Rate</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="256"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidSupplementAdvanced</name>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="251"/>
        <source>Horizontal total width</source>
        <translation>Horizontal total width</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="252"/>
        <source>Horizontal Addr Time</source>
        <translation>Horizontal Addr Time</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="253"/>
        <source>Horizontal front shoulder</source>
        <translation>Horizontal front porch</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="254"/>
        <source>Horizontal synchronization</source>
        <translation>Horizontal synchronization</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="255"/>
        <source>Horizontal polarity</source>
        <translation>Horizontal polarity</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="256"/>
        <source>Vertical total width</source>
        <translation>Vertical total width</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="257"/>
        <source>Vertical Addr Time</source>
        <translation>Vertical Addr Time</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="258"/>
        <source>Vertical front shoulder</source>
        <translation>Vertical front porch</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="259"/>
        <source>Vertical sync</source>
        <translation>Vertical sync</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="260"/>
        <source>Vertical polarity</source>
        <translation>Vertical polarity</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="261"/>
        <source>Refresh rate</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="262"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EmptyPropertyContentWidget</name>
    <message>
        <location filename="../src/ipropertysubwidget.cpp" line="53"/>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <location filename="../src/ipropertysubwidget.cpp" line="56"/>
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileBrowseWidget</name>
    <message>
        <location filename="../src/filebrowsewidget.cpp" line="209"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/filebrowsewidget.cpp" line="209"/>
        <location filename="../src/filebrowsewidget.cpp" line="332"/>
        <source>Scanning picture. . .</source>
        <translation>Scanning picture. . .</translation>
    </message>
    <message>
        <location filename="../src/filebrowsewidget.cpp" line="235"/>
        <source>Browse pictures</source>
        <translation>Browse pictures</translation>
    </message>
    <message>
        <location filename="../src/filebrowsewidget.cpp" line="280"/>
        <source>The image being scanned is complete. . .</source>
        <translation>The image being scanned is complete. . .</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileDialogEx</name>
    <message>
        <location filename="../src/filedialogex.cpp" line="99"/>
        <source>USB Disks</source>
        <translation>USB Disks</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="142"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="144"/>
        <source>MutiSelect</source>
        <translation>Multi-select</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="171"/>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="178"/>
        <source>File Type:</source>
        <translation>File Type:</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="186"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="188"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="331"/>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="674"/>
        <source>%1
The file name cannot be used here.
Please give a name in the listed folder.</source>
        <translation>%1
The file name cannot be used here.
Please give a name in the listed folder.</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="682"/>
        <source>%1
The file name is too long.
Please give a name of at most %2 bytes.</source>
        <translation>%1
The file name is too long.
Please give a name of at most %2 bytes.</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="690"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="706"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="723"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directory not found.
Please verify the correct directory name was given.</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileDialogExRightListModel</name>
    <message>
        <location filename="../src/filedialogexrightlistmodel.cpp" line="163"/>
        <source>Go to parent</source>
        <translation>Go to parent</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::HDMIConnectorWidget</name>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="183"/>
        <source>ColorSpace/Samping/Bitdepth</source>
        <translation>ColorSpace/Sampling/Bitdepth</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="184"/>
        <source>Color Range</source>
        <translation>Color Range</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="185"/>
        <source>Connect Capacity</source>
        <translation>Connector Capacity</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ImageQualityFrame</name>
    <message>
        <location filename="../src/imagequalityframe.cpp" line="38"/>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../src/imagequalityframe.cpp" line="43"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InputDetailListWidgetItem</name>
    <message>
        <location filename="../src/inputdetaillistwidgetitem.cpp" line="113"/>
        <source>No signal</source>
        <translation>No signal</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InputListWidget</name>
    <message>
        <location filename="../src/inputlistwidget.cpp" line="102"/>
        <source>No input sources. Please add input cards on Device page.</source>
        <translation>No input sources. Please add input cards on Device page.</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InterceptWidget</name>
    <message>
        <location filename="../src/interceptwidget.cpp" line="45"/>
        <source>Intercept</source>
        <translation>Intercept</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="48"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="72"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="73"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="74"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="75"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::Internal::FileDialogExPrivate</name>
    <message>
        <location filename="../src/filedialogex.cpp" line="616"/>
        <location filename="../src/filedialogex.cpp" line="622"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="618"/>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="620"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::LayerWidget</name>
    <message>
        <location filename="../src/layerwidget.cpp" line="41"/>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <location filename="../src/layerwidget.cpp" line="41"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../src/layerwidget.cpp" line="41"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::MaterailCutDialog</name>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="269"/>
        <source>Clipping pictures</source>
        <translation>Clipping pictures</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="283"/>
        <source>Maximum support resolution:%1*%2,current resolution:%3*%4.</source>
        <translation>Maximum support resolution:%1*%2,current resolution:%3*%4.</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="295"/>
        <source>Picture beyond maximum limit.</source>
        <translation>Picture beyond maximum limit.</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="310"/>
        <source>Cutting</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="311"/>
        <source>Auto scaling</source>
        <translation>Auto scaling</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::MaterailScaleWidget</name>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="220"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="220"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PolarityWidget</name>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="299"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="300"/>
        <source>Front Proch</source>
        <translation>Front Porch</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="301"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="302"/>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="310"/>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="313"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="314"/>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PresetResolutionDialog</name>
    <message>
        <location filename="../src/presetresolutiondialog.cpp" line="75"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PresupposeDialolg</name>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="85"/>
        <source>please select standard resolution</source>
        <translation>Please select the standard resolution</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="86"/>
        <source>please select standard frequence</source>
        <translation>Please select the standard frequency</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="87"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="88"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="116"/>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="255"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="256"/>
        <source>Please select the complete standard data</source>
        <translation>Please select the complete standard data</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ResolutionWidget</name>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="66"/>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="67"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="89"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="91"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="93"/>
        <source>Refresh Rate</source>
        <translation>Refresh Rate</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SDIConnectorWidget</name>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="106"/>
        <source>HD 1.5G</source>
        <translation>HD 1.5G</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="108"/>
        <source>HD 3G</source>
        <translation>HD 3G</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="214"/>
        <source>SDIType</source>
        <translation>SDI Type</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ScreenHeaderListWidget</name>
    <message>
        <location filename="../src/screenheaderlistwidget.cpp" line="36"/>
        <location filename="../src/screenheaderlistwidget.cpp" line="73"/>
        <source>MultiSelect</source>
        <translation>MultiSelect</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ScreenListWidget</name>
    <message>
        <location filename="../src/screenlistwidget.cpp" line="51"/>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <location filename="../src/screenlistwidget.cpp" line="54"/>
        <source>No %1 available. Please add them on Screen page.</source>
        <translation>No %1 available. Please add them on Screen page.</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SearchWidget</name>
    <message>
        <location filename="../src/checkedoutputs.cpp" line="84"/>
        <location filename="../src/checkedoutputs.cpp" line="87"/>
        <source>search</source>
        <translation>search</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SpecialColorWidget</name>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="34"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="45"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="50"/>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="54"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SpecialColorsWidget</name>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="177"/>
        <source>Gammar</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="179"/>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="181"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SupplememtInterceptWidget</name>
    <message>
        <location filename="../src/supplememtinterceptwidget.cpp" line="23"/>
        <location filename="../src/supplememtinterceptwidget.cpp" line="370"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/supplememtinterceptwidget.cpp" line="24"/>
        <location filename="../src/supplememtinterceptwidget.cpp" line="371"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../src/supplememtinterceptwidget.cpp" line="35"/>
        <location filename="../src/supplememtinterceptwidget.cpp" line="379"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/supplememtinterceptwidget.cpp" line="378"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::TestPictureWidget</name>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="63"/>
        <source>Test Picture</source>
        <translation>Test Picture</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="70"/>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="71"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="81"/>
        <source>Test Pattern</source>
        <translation>Test Pattern</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="85"/>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="96"/>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="96"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="96"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="115"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::tbar</name>
    <message>
        <location filename="../src/tbar.cpp" line="21"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MaterailCutWidget</name>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="91"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="92"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="93"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="94"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/connectorwidget.cpp" line="88"/>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <location filename="../src/connectorwidget.cpp" line="89"/>
        <source>Connector %1</source>
        <translation>Connector %1</translation>
    </message>
</context>
<context>
    <name>TestPictureFrames</name>
    <message>
        <location filename="../src/testpictureframes.cpp" line="261"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../src/testpictureframes.cpp" line="262"/>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location filename="../src/testpictureframes.cpp" line="263"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>color</name>
    <message>
        <location filename="../src/supplememtcolorwidget.cpp" line="22"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../src/supplememtcolorwidget.cpp" line="42"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>testpattern</name>
    <message>
        <location filename="../src/testpictureframes.cpp" line="27"/>
        <source>testpattern</source>
        <translation>Test pattern</translation>
    </message>
</context>
</TS>

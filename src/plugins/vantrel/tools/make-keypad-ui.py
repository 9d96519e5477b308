#!/usr/bin/env python3
# Writes src/keypad.ui: the keypad form (run again after changing the tables here).
import os
from xml.sax.saxutils import escape

out = []
def w(s): out.append(s)

def prop(name, inner):
    dyn = ' stdset="0"' if name in ('key', 'entry') else ''
    # Key codes, entries and style sheets are data, not texts to translate.
    if name in ('key', 'entry', 'styleSheet'):
        inner = inner.replace('<string>', '<string notr="true">')
    w('<property name="%s"%s>%s</property>' % (name, dyn, inner))
def sstr(v): return '<string>%s</string>' % escape(v)
def nstr(v): return '<string notr="true">%s</string>' % escape(v)
def size(wd, ht): return '<size><width>%d</width><height>%d</height></size>' % (wd, ht)
def policy(h, v): return '<sizepolicy hsizetype="%s" vsizetype="%s"><horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy>' % (h, v)

def spacer(wd, ht, hp, vp, orient=None):
    if orient is None:
        orient = 'Qt::Horizontal' if hp in ('Expanding', 'Fixed') and vp == 'Minimum' else 'Qt::Vertical'
    w('<spacer><property name="orientation"><enum>%s</enum></property>' % orient)
    w('<property name="sizeType"><enum>QSizePolicy::%s</enum></property>' % (hp if orient == 'Qt::Horizontal' else vp))
    w('<property name="sizeHint" stdset="0">%s</property></spacer>' % size(wd, ht))

def item(attrs=''):
    w('<item%s>' % attrs)

def key_button(name, key, entry=None, text='', extra=None):
    w('<widget class="Korvo::Widgets::QzDropButton" name="%s">' % name)
    for e in (extra or []): w(e)
    prop('text', sstr(text))
    prop('iconSize', size(32, 32))
    prop('key', sstr(key))
    if entry: prop('entry', sstr(entry))
    w('</widget>')

def ticker(name, slot, extra=None, cls='Korvo::Widgets::TextTicker'):
    w('<widget class="%s" name="%s">' % (cls, name))
    prop('sizePolicy', policy('Fixed', 'Fixed'))
    for e in (extra or []): w(e)
    prop('text', sstr(''))
    if slot is not None: prop('key', sstr(slot))
    w('</widget>')

def cell(layout, label, slot, button, key, entry, with_spacer=True, center=True, lextra=None, bextra=None):
    w('<layout class="QVBoxLayout" name="%s">' % layout)
    item(' alignment="Qt::AlignHCenter"' if center else ''); ticker(label, slot, lextra); w('</item>')
    item(); key_button(button, key, entry, extra=bextra); w('</item>')
    if with_spacer:
        item(); spacer(20, 40, 'Minimum', 'Expanding', 'Qt::Vertical'); w('</item>')
    w('</layout>')

def end_cell(layout, label, slot, button, margins=False, lextra=None):
    w('<layout class="QVBoxLayout" name="%s">' % layout)
    if margins:
        prop('topMargin', '<number>0</number>'); prop('bottomMargin', '<number>0</number>')
    item(' alignment="Qt::AlignHCenter"'); ticker(label, slot, lextra); w('</item>')
    item()
    w('<widget class="QToolButton" name="%s">' % button)
    prop('styleSheet', sstr('border:none;background-color:transparent;'))
    prop('text', sstr('')); prop('iconSize', size(32, 32))
    w('</widget></item></layout>')

SCREEN_OLED = [40,39,38,37,42,41,48,47,46,45,44,43,78,77,76,75]
LAYER_OLED = [30,29,28,27,26,25,32,31,33,36,35,34,82,84,74,73]
INPUT_OLED = [13,16,15,14,18,17,24,23,22,21,20,19,80,79,83,81]
PRESET_OLED = [72,71,70,69,68,67,64,63,62,61,66,65,56,55,60,59,8,7,9,12,11,10,6,1,5,4,3,2,58,57,54,49]
def oled(n): return 'OLED_CS%03d' % n

def frame_open(name, minw, h):
    w('<widget class="QFrame" name="%s">' % name)
    prop('sizePolicy', policy('Expanding', 'Fixed'))
    prop('minimumSize', size(minw, h)); prop('maximumSize', size(16777215, h))
    prop('frameShape', '<enum>QFrame::NoFrame</enum>')

def header(layout, title, tname, ename, th, eh, rightMargin=None, spacing0=True):
    w('<layout class="QHBoxLayout" name="%s">' % layout)
    if spacing0: prop('spacing', '<number>0</number>')
    if rightMargin is not None: prop('rightMargin', '<number>%d</number>' % rightMargin)
    item(); w('<widget class="QLabel" name="%s">' % tname)
    prop('sizePolicy', policy('Fixed', 'Fixed')); prop('minimumSize', size(98, th))
    prop('text', sstr(title)); prop('alignment', '<set>Qt::AlignCenter</set>'); w('</widget></item>')
    item(); w('<widget class="QLabel" name="%s">' % ename)
    prop('sizePolicy', policy('Expanding', 'Fixed'))
    if eh: prop('minimumSize', size(0, eh))
    prop('text', sstr('')); w('</widget></item>')
    w('</layout>')

def row(frame, minw, fl, il, kr, pc, prefix, entry, layouts, labels, buttons, oleds, endl, endlab, endslot, endbtn,
        pcspacing, up, down, upkey, downkey, endmargins=False, lextra=None, firstbextra=None, center_except=None, label6=None):
    frame_open(frame, minw, 140)
    w('<layout class="QHBoxLayout" name="%s">' % fl)
    item(); w('<layout class="QHBoxLayout" name="%s">' % il); prop('bottomMargin', '<number>4</number>')
    item(); w('<layout class="QHBoxLayout" name="%s">' % kr)
    prop('topMargin', '<number>2</number>'); prop('bottomMargin', '<number>12</number>')
    for k in range(16):
        item()
        le = list(lextra or [])
        if label6 is not None and k == label6:
            le = ['<property name="sizePolicy">%s</property>' % policy('Preferred', 'Fixed')] + le
        cell('verticalLayout_%d' % (layouts + k), 'label_%d' % (labels + k), oled(oleds[k]),
             'toolButton_%d' % (buttons + k), '%s_%02d' % (prefix, k + 1), entry,
             center=(center_except is None or k != center_except), lextra=le,
             bextra=(firstbextra if k == 0 else None))
        w('</item>')
    item(); spacer(64, 20, 'Fixed', 'Minimum'); w('</item>')
    item(); end_cell('verticalLayout_%d' % endl, endlab, endslot, endbtn, margins=endmargins, lextra=lextra); w('</item>')
    w('</layout></item>')
    item(); w('<layout class="QVBoxLayout" name="%s">' % pc)
    prop('spacing', '<number>%d</number>' % pcspacing)
    prop('topMargin', '<number>0</number>'); prop('bottomMargin', '<number>0</number>')
    item(); key_button(up, upkey); w('</item>')
    item(); key_button(down, downkey); w('</item>')
    item(); spacer(20, 40, 'Minimum', 'Expanding', 'Qt::Vertical'); w('</item>')
    w('</layout></item>')
    w('</layout></item></layout></widget>')

def grid_key(r, c, name, key, text='', extra=None):
    item(' row="%d" column="%d"' % (r, c)); key_button(name, key, text=text, extra=extra); w('</item>')

def tab_open(name, h, page, title, grid, sheet=None):
    w('<widget class="QTabWidget" name="%s">' % name)
    prop('sizePolicy', policy('Expanding', 'Fixed'))
    prop('minimumSize', size(0, h)); prop('maximumSize', size(16777215, h))
    if sheet: prop('styleSheet', sstr(sheet))
    prop('tabBarAutoHide', '<bool>true</bool>')
    w('<widget class="QWidget" name="%s"><attribute name="title">%s</attribute>' % (page, sstr(title)))
    w('<layout class="QGridLayout" name="%s">' % grid)

def tab_close(): w('</layout></widget></widget>')

FIX135 = ['<property name="sizePolicy">%s</property>' % policy('Fixed', 'Fixed'),
          '<property name="maximumSize">%s</property>' % size(135, 16777215)]
CHECK = ['<property name="checkable"><bool>true</bool></property>']

w('<?xml version="1.0" encoding="UTF-8"?>')
w('<ui version="4.0"><class>keypad</class>')
w('<widget class="QWidget" name="keypad">')
prop('geometry', '<rect><x>0</x><y>0</y><width>1770</width><height>1082</height></rect>')
prop('windowTitle', sstr('Form'))
w('<layout class="QHBoxLayout" name="horizontalLayout_31">')
for m in ('left', 'top', 'right', 'bottom'): prop(m + 'Margin', '<number>0</number>')
item(); w('<widget class="QScrollArea" name="scrollArea">')
prop('verticalScrollBarPolicy', '<enum>Qt::ScrollBarAsNeeded</enum>')
prop('horizontalScrollBarPolicy', '<enum>Qt::ScrollBarAlwaysOff</enum>')
prop('widgetResizable', '<bool>true</bool>')
w('<widget class="QWidget" name="scrollAreaWidgetContents">')
prop('geometry', '<rect><x>0</x><y>0</y><width>1768</width><height>1080</height></rect>')
w('<layout class="QVBoxLayout" name="verticalLayout_8">'); prop('spacing', '<number>8</number>')

# 1. screen band
item(); w('<layout class="QHBoxLayout" name="horizontalLayout_8" stretch="8,2">')
item(); w('<layout class="QVBoxLayout" name="verticalLayout_3">'); prop('spacing', '<number>0</number>')
item(); header('horizontalLayout_7', 'SCREEN', 'label_2', 'label_3', 24, 24); w('</item>')
item(); row('frame_24', 1300, 'horizontalLayout_2', 'horizontalLayout_24', 'horizontalLayout_25', 'verticalLayout_270',
            'SCREEN', 'ScreenCommand', 253, 251, 315, SCREEN_OLED, 269, 'label_267', oled(50), 'toolButton_331',
            4, 'screen_up', 'screen_down', 'SCREEN_UP', 'SCREEN_DW', endmargins=True, center_except=4, label6=5); w('</item>')
w('</layout></item>')
item(); w('<layout class="QVBoxLayout" name="verticalLayout_7">'); prop('spacing', '<number>0</number>')
item(); spacer(24, 24, 'Minimum', 'Fixed', 'Qt::Vertical'); w('</item>')
item(); tab_open('tabWidget_17', 140, 'Page1_15', '', 'gridLayout_12',
                 'QTabBar:tab\n{\nbackground-color:transparent;\n}\n\nQTabWidget:pane\n{\nborder-top-left-radius:4px;\n}')
grid_key(0, 0, 'toolButton_223', 'FREEZE_PGM', 'FREEZE\n PGM', FIX135)
grid_key(0, 1, 'toolButton_224', 'MATCH_PGM', 'MATCH\n PGM ', FIX135 + CHECK)
grid_key(1, 0, 'toolButton_225', 'FREEZE_PVW', '', FIX135)
grid_key(1, 1, 'toolButton_226', 'FTB', 'FTB', FIX135 + CHECK)
tab_close(); w('</item></layout></item>')
w('</layout></item>')

# 2. layer band
item(); w('<layout class="QHBoxLayout" name="horizontalLayout_5" stretch="8,2">'); prop('spacing', '<number>10</number>')
item(); w('<layout class="QVBoxLayout" name="verticalLayout_4">'); prop('spacing', '<number>0</number>')
item(); header('horizontalLayout_12', 'LAYER', 'label_4', 'label_5', 24, 0, rightMargin=3, spacing0=False); w('</item>')
item(); row('frame_18', 130, 'horizontalLayout_3', 'horizontalLayout_18', 'horizontalLayout_19', 'verticalLayout_198',
            'LAYER', 'LayerCommand', 181, 179, 227, LAYER_OLED, 197, 'label_195', oled(53), 'toolButton_243',
            4, 'layer_up', 'layer_down', 'LAYER_UP', 'LAYER_DW'); w('</item>')
w('</layout></item>')
item(); w('<layout class="QHBoxLayout" name="horizontalLayout_9">')
item(); tab_open('tabWidget_19', 160, 'Page1_17', 'LAYER EDIT', 'gridLayout_13')
grid_key(0, 0, 'toolButton_251', 'LAYER_EDIT_CLEAR', 'CLEAR')
grid_key(0, 1, 'toolButton_250', 'LAYER_EDIT_ALL', 'CLEAR\n ALL')
MIN6040 = ['<property name="minimumSize">%s</property>' % size(60, 40)]
item(' row="0" column="2"'); ticker('label_196', oled(89), MIN6040); w('</item>')
item(' row="0" column="3"'); ticker('label_197', oled(90), MIN6040); w('</item>')
grid_key(1, 0, 'toolButton_249', 'LAYER_EDIT_TOP', 'TOP')
grid_key(1, 1, 'toolButton_248', 'LAYER_EDIT_BOTTOM', 'BOT\nTOM')
grid_key(1, 2, 'toolButton_247', 'LAYER_EDIT_RESERVE01')
grid_key(1, 3, 'toolButton_246', 'LAYER_EDIT_RESERVE02')
tab_close(); w('</item></layout></item>')
w('</layout></item>')

# 3. input band
INPUT_LABEL = ['<property name="minimumSize">%s</property>' % size(0, 40)]
INPUT_FIRST = ['<property name="sizePolicy">%s</property>' % policy('Fixed', 'Preferred'),
               '<property name="minimumSize">%s</property>' % size(0, 56)]
item(); w('<layout class="QHBoxLayout" name="horizontalLayout_10" stretch="8,2">'); prop('spacing', '<number>10</number>')
item(); w('<layout class="QVBoxLayout" name="verticalLayout_5">'); prop('spacing', '<number>0</number>')
item(); header('horizontalLayout_13', 'INPUT', 'label_6', 'label_7', 24, 0, spacing0=False); w('</item>')
item(); row('frame_20', 1300, 'horizontalLayout_4', 'horizontalLayout_20', 'horizontalLayout_21', 'verticalLayout_216',
            'INPUT', 'InputCommand', 199, 198, 252, INPUT_OLED, 215, 'label_214', oled(52), 'toolButton_268',
            0, 'input_up', 'input_down', 'INPUT_UP', 'INPUT_DW', lextra=INPUT_LABEL, firstbextra=INPUT_FIRST); w('</item>')
w('</layout></item>')
item(); spacer(40, 20, 'Expanding', 'Minimum'); w('</item>')
w('</layout></item>')

# 4. preset band
item(); w('<layout class="QHBoxLayout" name="horizontalLayout_30" stretch="8,2">'); prop('spacing', '<number>10</number>')
item(); w('<layout class="QVBoxLayout" name="verticalLayout">'); prop('spacing', '<number>0</number>')
item(); header('horizontalLayout_6', 'PRESET', 'label_8', 'label_9', 30, 30, spacing0=False); w('</item>')
item(); frame_open('frame_22', 1300, 280)
w('<layout class="QHBoxLayout" name="horizontalLayout_28">')
item(); w('<layout class="QHBoxLayout" name="horizontalLayout_29">'); prop('bottomMargin', '<number>6</number>')
item(); w('<layout class="QGridLayout" name="gridLayout_20">')
prop('topMargin', '<number>0</number>'); prop('bottomMargin', '<number>0</number>')
for r, (lay, lab, btn, first) in enumerate([(375, 372, 448, 0), (392, 389, 465, 16)]):
    for c in range(16):
        item(' row="%d" column="%d"' % (r, c))
        cell('verticalLayout_%d' % (lay + c), 'label_%d' % (lab + c), oled(PRESET_OLED[first + c]),
             'toolButton_%d' % (btn + c), 'PRESET_%02d' % (first + c + 1), 'MixPresetCommand', with_spacer=False)
        w('</item>')
    item(' row="%d" column="16"' % r); spacer(61 if r == 0 else 64, 17 if r == 0 else 20, 'Fixed', 'Minimum'); w('</item>')
    item(' row="%d" column="17"' % r)
    if r == 0:
        end_cell('verticalLayout_391', 'label_388', oled(51), 'toolButton_464')
    else:
        end_cell('verticalLayout_408', 'label_405', None, 'toolButton_481',
                 lextra=['<property name="styleSheet">%s</property>' % nstr('border:none;background-color:transparent;')])
    w('</item>')
w('</layout></item>')
item(); w('<layout class="QVBoxLayout" name="verticalLayout_409">')
prop('topMargin', '<number>0</number>'); prop('rightMargin', '<number>0</number>'); prop('bottomMargin', '<number>12</number>')
item(); key_button('preset_up', 'PRESET_UP'); w('</item>')
item(); spacer(20, 40, 'Minimum', 'Expanding', 'Qt::Vertical'); w('</item>')
item(); key_button('preset_down', 'PRESET_DW'); w('</item>')
w('</layout></item>')
w('</layout></item></layout></widget></item>')
w('</layout></item>')
item(); w('<layout class="QVBoxLayout" name="verticalLayout_6">'); prop('spacing', '<number>16</number>')
item(); tab_open('tabWidget_26', 170, 'Page1_24', 'PRESET EDIT', 'gridLayout_18')
grid_key(0, 0, 'toolButton_376', 'PRESET_EDIT_CLEAR', 'CLEAR')
grid_key(0, 1, 'toolButton_378', 'PRESET_EDIT_ALL', 'CLEAR\n ALL')
item(' row="0" column="2"'); ticker('label_304', oled(100), MIN6040, cls='QLabel'); w('</item>')
item(' row="0" column="3"'); ticker('label_305', oled(101), MIN6040, cls='QLabel'); w('</item>')
grid_key(1, 0, 'toolButton_379', 'PRESET_EDIT_SAVE', 'SAVE')
grid_key(1, 1, 'toolButton_377', 'PRESET_EDIT_LOAD')
grid_key(1, 2, 'toolButton_381', 'PRESET_EDIT_RESERVE01')
grid_key(1, 3, 'toolButton_380', 'PRESET_EDIT_RESERVE02')
tab_close(); w('</item>')
item(); w('<widget class="QFrame" name="cutFrame">')
prop('minimumSize', size(0, 108)); prop('maximumSize', size(16777215, 108))
w('<layout class="QHBoxLayout" name="horizontalLayout_11">')
TAKEX = ['<property name="sizePolicy">%s</property>' % policy('Expanding', 'Fixed'),
         '<property name="minimumSize">%s</property>' % size(0, 52),
         '<property name="maximumSize">%s</property>' % size(128, 16777215),
         '<property name="styleSheet">%s</property>' % nstr('min-height:50px;')]
item(); key_button('toolButton_313', 'CUT', text='CUT', extra=TAKEX); w('</item>')
item(); key_button('toolButton_314', 'TAKE', text='TAKE', extra=TAKEX); w('</item>')
w('</layout></widget></item>')
w('</layout></item>')
w('</layout></item>')

# 5. strip band
ARROW = ['<property name="sizePolicy">%s</property>' % policy('Fixed', 'Expanding'),
         '<property name="minimumSize">%s</property>' % size(60, 0),
         '<property name="styleSheet">%s</property>' % nstr('border:none;background-color:transparent;\nborder-image:none;')]
item(); w('<widget class="QFrame" name="frame">')
prop('sizePolicy', policy('Expanding', 'Fixed'))
prop('minimumSize', size(0, 115)); prop('maximumSize', size(16777215, 115))
prop('styleSheet', sstr('border:1px solid rgb(101,99,99);\n'))
prop('frameShape', '<enum>QFrame::StyledPanel</enum>'); prop('frameShadow', '<enum>QFrame::Raised</enum>')
w('<layout class="QHBoxLayout" name="horizontalLayout">')
prop('topMargin', '<number>0</number>'); prop('bottomMargin', '<number>0</number>')
for name in ('prevToolButton', None, 'nextToolButton'):
    item()
    if name:
        w('<widget class="QToolButton" name="%s">' % name)
        for e in ARROW: w(e)
        prop('text', sstr('')); w('</widget>')
    else:
        w('<layout class="QVBoxLayout" name="verticalLayout_2" stretch="2,6,2">')
        item(); spacer(20, 18, 'Minimum', 'Fixed', 'Qt::Vertical'); w('</item>')
        item(); w('<widget class="Korvo::Utils::FlickrFrame" name="frame_3">')
        prop('sizePolicy', policy('Preferred', 'Preferred')); prop('styleSheet', sstr('border:none;'))
        prop('frameShape', '<enum>QFrame::StyledPanel</enum>'); prop('frameShadow', '<enum>QFrame::Raised</enum>')
        w('</widget></item>')
        item(); spacer(20, 18, 'Minimum', 'Fixed', 'Qt::Vertical'); w('</item>')
        w('</layout>')
    w('</item>')
w('</layout></widget></item>')

w('</layout></widget></widget></item></layout></widget>')
w('<customwidgets>')
for cls, base, hdr in (('Korvo::Widgets::QzDropButton', 'QToolButton', 'korvowidgets/qzdropbutton.h'),
                       ('Korvo::Widgets::TextTicker', 'QLabel', 'korvowidgets/textticker.h'),
                       ('Korvo::Utils::FlickrFrame', 'QFrame', 'korvoutils/flickrframe.h')):
    w('<customwidget><class>%s</class><extends>%s</extends><header>%s</header></customwidget>' % (cls, base, hdr))
w('</customwidgets><resources/><connections/></ui>')

path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src', 'keypad.ui')
with open(path, 'w') as f:
    f.write('\n'.join(out) + '\n')

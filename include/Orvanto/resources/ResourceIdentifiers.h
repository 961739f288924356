#pragma once

// Widgets hold no texts and no images. They hand these numbers to the host's renderer, which asks the
// ResourceProvider for what they stand for. The values are part of the binary interface, gaps included.

#include <cstdint>

namespace Orvanto {

/// The language of the texts and of the images with words in them. English stands in for any other value.
enum Locale : std::int32_t {
    LOCALE_EN = 0,     ///< English
    LOCALE_CS = 1,     ///< Czech
    LOCALE_DE = 2,     ///< German
    LOCALE_ES = 3,     ///< Spanish
    LOCALE_FR = 4,     ///< French
    LOCALE_HU = 5,     ///< Hungarian
    LOCALE_IT = 6,     ///< Italian
    LOCALE_JA = 7,     ///< Japanese
    LOCALE_KO = 8,     ///< Korean
    LOCALE_PL = 9,     ///< Polish
    LOCALE_PT = 10,    ///< Portuguese
    LOCALE_RU = 11,    ///< Russian
    LOCALE_TR = 12,    ///< Turkish
    LOCALE_ZH_CN = 13, ///< Chinese (Simplified)
    LOCALE_ZH_TW = 14, ///< Chinese (Traditional)
};

/// A complete PNG or SVG file, as it would lie on disk. The bytes are constant and stay valid while the library is
/// loaded. Null and 0 when nothing was found.
struct ResourceData {
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;
};

/// The texts that the user sees. An enumerator's name is the text's key in the language files.
enum StringID : std::int32_t {
    // Tooltips of the full navigation wheel
    ID_STR_GD_TIP_FULL_CENTER = 0,
    ID_STR_GD_TIP_FULL_CLOSE = 1,
    ID_STR_GD_TIP_FULL_FLY = 2,
    ID_STR_GD_TIP_FULL_LOOK = 3,
    ID_STR_GD_TIP_FULL_MENU = 4,
    ID_STR_GD_TIP_FULL_ORBIT = 5,
    ID_STR_GD_TIP_FULL_PAN = 6,
    ID_STR_GD_TIP_FULL_REWIND = 7,
    ID_STR_GD_TIP_FULL_UPDOWN = 8,
    ID_STR_GD_TIP_FULL_WALK = 9,
    ID_STR_GD_TIP_FULL_ZOOM = 10,
    ID_STR_GD_TIP_FULL_ZOOMRECT = 11,
    ID_STR_GD_TIP_FULL_LOOKAT = 12,

    // Tooltips of the tour-building wheel
    ID_STR_GD_TIP_INT_CLOSE = 13,
    ID_STR_GD_TIP_INT_FORWARD = 14,
    ID_STR_GD_TIP_INT_LOOK = 15,
    ID_STR_GD_TIP_INT_MENU = 16,
    ID_STR_GD_TIP_INT_REWIND = 17,
    ID_STR_GD_TIP_INT_UPDOWN = 18,
    ID_STR_GD_TIP_INT_WALK = 19,

    // Tooltips of the view-object wheel
    ID_STR_GD_TIP_EXT_CENTER = 20,
    ID_STR_GD_TIP_EXT_CLOSE = 21,
    ID_STR_GD_TIP_EXT_MENU = 22,
    ID_STR_GD_TIP_EXT_ORBIT = 23,
    ID_STR_GD_TIP_EXT_PAN = 24,
    ID_STR_GD_TIP_EXT_REWIND = 25,
    ID_STR_GD_TIP_EXT_ZOOM = 26,
    ID_STR_GD_TIP_EXT_ZOOMRECT = 27,

    // Messages of the wheel's tools
    ID_STR_GD_HUD_LOOK_BOTTOM = 28,
    ID_STR_GD_HUD_MAX_IN = 29,
    ID_STR_GD_HUD_MAX_OUT = 30,
    ID_STR_GD_HUD_ON_OBJECT = 31,
    ID_STR_GD_HUD_REACTIVATE = 32,
    ID_STR_GD_HUD_REWIND_EMPTY = 33,
    ID_STR_GD_HUD_WALK = 34,
    ID_STR_GD_HUD_ORBIT_ROLL = 35,
    ID_STR_GD_HUD_WALK_WARN = 36,
    ID_STR_GD_HUD_DRAW_RECT = 37,
    ID_STR_GD_HUD_WALK_UP_DOWN = 38,

    // Labels of the pivot ball
    ID_STR_GD_LBL_BALL_CENTER = 39,
    ID_STR_GD_LBL_BALL_FOCUS = 40,
    ID_STR_GD_LBL_BALL_PIVOT = 41,
    ID_STR_GD_LBL_BALL_TARGET = 42,

    // Labels at the ends of the wheel's sliders
    ID_STR_GD_LBL_FORWARDBACK_SLIDER_BACK = 43,
    ID_STR_GD_LBL_FORWARDBACK_SLIDER_FORWARD = 44,
    ID_STR_GD_LBL_UPDOWN_SLIDER_DOWN = 45,
    ID_STR_GD_LBL_UPDOWN_SLIDER_UP = 46,

    // Labels that follow the pointer
    ID_STR_GD_LBL_CURSOR_CENTER = 47,
    ID_STR_GD_LBL_CURSOR_FORWARD = 48,
    ID_STR_GD_LBL_CURSOR_LOOK = 49,
    ID_STR_GD_LBL_CURSOR_ORBIT = 50,
    ID_STR_GD_LBL_CURSOR_PAN = 51,
    ID_STR_GD_LBL_CURSOR_REWIND = 52,
    ID_STR_GD_LBL_CURSOR_UPDOWN = 53,
    ID_STR_GD_LBL_CURSOR_WALK = 54,
    ID_STR_GD_LBL_CURSOR_ZOOM = 55,
    ID_STR_GD_LBL_CURSOR_ZOOMRECT = 56,
    ID_STR_GD_LBL_CURSOR_LOOKAT = 57,

    // Labels of the mini wheels
    ID_STR_GD_LBL_MINIWHEEL_CENTER = 58,
    ID_STR_GD_LBL_MINIWHEEL_FORWARD = 59,
    ID_STR_GD_LBL_MINIWHEEL_HEIGHT = 60,
    ID_STR_GD_LBL_MINIWHEEL_LOOK = 61,
    ID_STR_GD_LBL_MINIWHEEL_ORBIT = 62,
    ID_STR_GD_LBL_MINIWHEEL_PAN = 63,
    ID_STR_GD_LBL_MINIWHEEL_REWIND = 64,
    ID_STR_GD_LBL_MINIWHEEL_WALK = 65,
    ID_STR_GD_LBL_MINIWHEEL_ZOOM = 66,

    // Orientation cube
    ID_STR_FB_UCS_WORLDSPACE = 67,
    ID_STR_FB_TOOLTIP_HOME = 68,
    ID_STR_FB_TOOLTIP_LOCK = 69,
    ID_STR_FB_TOOLTIP_PART = 70,
    ID_STR_FB_TOOLTIP_COMPASS = 71,
    ID_STR_FB_TOOLTIP_CONTEXT = 72,

    // Default names in the storyboard: printf formats with one "%d"
    ID_STR_SEQUENCE_NAME_FORMAT = 73,
    ID_STR_SHOT_NAME_FORMAT = 74,

    // Tooltips of the storyboard
    ID_STR_RL_PLAY_SHOT = 75,
    ID_STR_RL_PLAY_SEQUENCE = 76,
    ID_STR_RL_PLAY_STORY = 77,
    ID_STR_RL_PAUSE = 78,
    ID_STR_RL_STOP = 79,
    ID_STR_RL_LOOP_ON = 80,
    ID_STR_RL_LOOP_OFF = 81,
    ID_STR_RL_CLOSE = 82,
    ID_STR_RL_TARGET = 83,
    ID_STR_RL_NEW_SEQUENCE = 84,
    ID_STR_RL_NEW_SHOT = 85,

    // Tooltips of the navigation bar
    ID_STR_NAVBAR_TOOLTIP_CLOSE = 86,
    ID_STR_NAVBAR_TOOLTIP_CUSTOMIZE = 87,
    ID_STR_NAVBAR_TOOLTIP_GRIP = 88,
    ID_STR_NAVBAR_TOOLTIP_MORE = 89,
    ID_STR_NAVBAR_TOOLTIP_FACETBOX = 90,
    ID_STR_NAVBAR_TOOLTIP_FULLNAVWHEEL = 91,
    ID_STR_NAVBAR_TOOLTIP_MINFULLNAVWHEEL = 92,
    ID_STR_NAVBAR_TOOLTIP_MINIVIEWOBJECT = 93,
    ID_STR_NAVBAR_TOOLTIP_MINITOURBUILDING = 94,
    ID_STR_NAVBAR_TOOLTIP_EASYVIEWOBJECT = 95,
    ID_STR_NAVBAR_TOOLTIP_EASYTOURBUILDING = 96,
    ID_STR_NAVBAR_TOOLTIP_2DWHEEL = 97,
    ID_STR_NAVBAR_TOOLTIP_REELCAST = 98,

    // Messages of the 3D mouse
    ID_STR_3DCONNEXION_HUD_WALK_WARN = 99,
    ID_STR_3DCONNEXION_HUD_FLY_WARN = 100,

    ID_STR_NONE = 102,
};

/// The images that the widgets draw, each named after its PNG file.
///
/// In a wheel's family, Regions is the map in which each sector has a key colour of its own, Words holds the labels,
/// Disabled is the look with no sector lit, and a letter is the look with that sector lit: X close, M menu, R rewind,
/// C centre, O orbit, Z zoom, P pan, F forward, L look, H up and down, W walk.
enum TextureID : std::int32_t {
    // Orientation cube. An S marks the look of the active part.
    ID_TEX_FBfacemap = 0,
    ID_TEX_FBfacetext = 1, ///< Localized.
    ID_TEX_FBedge = 2,
    ID_TEX_FBshadow = 3,
    ID_TEX_FBcompass = 4,
    ID_TEX_FBcompassS = 5,
    ID_TEX_FBcompasstext = 6, ///< Localized.
    ID_TEX_FBhome = 7,
    ID_TEX_FBhomeS = 8,
    ID_TEX_FBlock = 9,
    ID_TEX_FBlockS = 10,
    ID_TEX_FBcontext = 11,
    ID_TEX_FBcontextS = 12,
    ID_TEX_FBarrows = 13,
    ID_TEX_FBarrowsS0 = 14,
    ID_TEX_FBarrowsS1 = 15,

    // View-object wheel
    ID_TEX_EGDWords = 16, ///< Localized.
    ID_TEX_EGDRegions = 17,
    ID_TEX_EGDDisabled = 18,
    ID_TEX_EGDX = 19,
    ID_TEX_EGDM = 20,
    ID_TEX_EGDR = 21,
    ID_TEX_EGDC = 22,
    ID_TEX_EGDO = 23,
    ID_TEX_EGDZ = 24,

    // Tour-building wheel
    ID_TEX_IGDWords = 25, ///< Localized.
    ID_TEX_IGDRegions = 26,
    ID_TEX_IGDDisabled = 27,
    ID_TEX_IGDX = 28,
    ID_TEX_IGDM = 29,
    ID_TEX_IGDR = 30,
    ID_TEX_IGDF = 31,
    ID_TEX_IGDL = 32,
    ID_TEX_IGDH = 33,

    // Full navigation wheel
    ID_TEX_FGDWords = 34, ///< Localized.
    ID_TEX_FGDRegions = 35,
    ID_TEX_FGDDisabled = 36,
    ID_TEX_FGDX = 37,
    ID_TEX_FGDM = 38,
    ID_TEX_FGDR = 39,
    ID_TEX_FGDO = 40,
    ID_TEX_FGDZ = 41,
    ID_TEX_FGDP = 42,
    ID_TEX_FGDL = 43,
    ID_TEX_FGDW = 44,
    ID_TEX_FGDH = 45,
    ID_TEX_FGDC = 46,

    // Mini view-object wheel
    ID_TEX_MMGDRegions = 47,
    ID_TEX_MMGDDisabled = 48,
    ID_TEX_MMGDR = 49,
    ID_TEX_MMGDO = 50,
    ID_TEX_MMGDZ = 51,
    ID_TEX_MMGDP = 52,

    // Mini tour-building wheel
    ID_TEX_MM2GDRegions = 53,
    ID_TEX_MM2GDDisabled = 54,
    ID_TEX_MM2GDW = 55,
    ID_TEX_MM2GDH = 56,
    ID_TEX_MM2GDL = 57,
    ID_TEX_MM2GDR = 58,

    // Mini full navigation wheel
    ID_TEX_MMEGDRegions = 59,
    ID_TEX_MMEGDDisabled = 60,
    ID_TEX_MMEGDR = 61,
    ID_TEX_MMEGDO = 62,
    ID_TEX_MMEGDZ = 63,
    ID_TEX_MMEGDP = 64,
    ID_TEX_MMEGDC = 65,
    ID_TEX_MMEGDW = 66,
    ID_TEX_MMEGDL = 67,
    ID_TEX_MMEGDH = 68,

    // 2D wheel
    ID_TEX_2DGDWords = 69, ///< Localized.
    ID_TEX_2DGDRegions = 70,
    ID_TEX_2DGDDisabled = 71,
    ID_TEX_2DGDP = 72,
    ID_TEX_2DGDR = 73,
    ID_TEX_2DGDZ = 74,
    ID_TEX_2DGDX = 75,
    ID_TEX_2DGDM = 76,

    // Welcome screen
    ID_TEX_familiarw3d_wheelonly = 77,    ///< Localized.
    ID_TEX_familiarw3d_default = 78,      ///< Localized.
    ID_TEX_familiarw3d_viewobject = 79,   ///< Localized.
    ID_TEX_familiarw3d_tourbuilding = 80, ///< Localized.
    ID_TEX_familiarw3d_fullnav = 81,      ///< Localized.
    ID_TEX_familiarw3d_largewheel = 82,   ///< Localized.
    ID_TEX_familiarw3d_regions = 83,      ///< Localized.
    ID_TEX_newto3d_wheelonly = 84,        ///< Localized.
    ID_TEX_newto3d_default = 85,          ///< Localized.
    ID_TEX_newto3d_viewobject = 86,       ///< Localized.
    ID_TEX_newto3d_tourbuilding = 87,     ///< Localized.
    ID_TEX_newto3d_regions = 88,          ///< Localized.

    // The wheel's tools. An I marks the inactive look, an A or an S the active one.
    ID_TEX_GDborderI = 89,
    ID_TEX_GDborderA = 90,
    ID_TEX_GDbracket = 91,
    ID_TEX_GDbracketS = 92,
    ID_TEX_GDwalkI = 93,
    ID_TEX_GDwalkA = 94,
    ID_TEX_GDheight = 95, ///< Localized.
    ID_TEX_GDheighthandleI = 96,
    ID_TEX_GDheighthandleA = 97,
    ID_TEX_GDforward = 98, ///< Localized.
    ID_TEX_GDforwardhandle = 99,
    ID_TEX_GDrewind = 100,
    ID_TEX_GDrollTicks = 101,

    // Storyboard
    ID_TEX_slideNormal = 102,
    ID_TEX_slideHighlight = 103,
    ID_TEX_slideSelect = 104,
    ID_TEX_slideSelectHighlight = 105,
    ID_TEX_newSlide = 106,
    ID_TEX_newSlideHighlight = 107,
    ID_TEX_overlayItem = 108,
    ID_TEX_overlayItemHighlight = 109,
    ID_TEX_overlayItemSelect = 110,
    ID_TEX_overlayItemSelectHighlight = 111,
    ID_TEX_newLittleSlide = 112,
    ID_TEX_newLittleSlideHighlight = 113,
    ID_TEX_titlebar_blank_tall = 114,
    ID_TEX_titlebar_blank_short = 115,
    ID_TEX_sequence_open_bg = 116,
    ID_TEX_shot_target = 117,
    ID_TEX_shot_target_highlight = 118,
    ID_TEX_shot_pause = 119,
    ID_TEX_shot_pause_highlight = 120,
    ID_TEX_shot_play = 121,
    ID_TEX_shot_play_highlight = 122,
    ID_TEX_sequence_target = 123,
    ID_TEX_sequence_target_highlight = 124,
    ID_TEX_sequence_pause = 125,
    ID_TEX_sequence_pause_highlight = 126,
    ID_TEX_sequence_play = 127,
    ID_TEX_sequence_play_highlight = 128,
    ID_TEX_closeButton = 129,
    ID_TEX_closeButtonHighlight = 130,
    ID_TEX_closeButtonPress = 131,
    ID_TEX_pause = 132,
    ID_TEX_pauseHighlight = 133,
    ID_TEX_pausePress = 134,
    ID_TEX_play = 135,
    ID_TEX_playHighlight = 136,
    ID_TEX_playPress = 137,
    ID_TEX_shotUiLoop = 138,
    ID_TEX_shotUiLoopHighlight = 139,
    ID_TEX_shotUiNoLoop = 140,
    ID_TEX_shotUiNoLoopHighlight = 141,
    ID_TEX_stop = 142,
    ID_TEX_stopHighlight = 143,
    ID_TEX_stopPress = 144,
    ID_TEX_ShotBar = 145,
    ID_TEX_SetBar = 146,

    // Navigation bar
    ID_TEX_NavBarClose = 147,
    ID_TEX_NavBarCustomize = 148,
    ID_TEX_NavBarFlyout = 149,
    ID_TEX_NavBarGripHorizontal = 150,
    ID_TEX_NavBarGripVertical = 151,
    ID_TEX_NavBarMoreHorizontal = 152,
    ID_TEX_NavBarMoreVertical = 153,
    ID_TEX_NavBarFacetbox = 154,
    ID_TEX_NavBarFullNav = 155,
    ID_TEX_NavBarMiniFullNav = 156,
    ID_TEX_NavBarMiniObject = 157,
    ID_TEX_NavBarMiniBuilding = 158,
    ID_TEX_NavBarEasyObject = 159,
    ID_TEX_NavBarEasyBuilding = 160,
    ID_TEX_NavBar2DWheel = 161,
    ID_TEX_NavBarLookAt = 162,
    ID_TEX_NavBarOrbit = 163,
    ID_TEX_NavBarOrbitCon = 164,
    ID_TEX_NavBarPan = 165,
    ID_TEX_NavBarZoom = 166,
    ID_TEX_NavBarZoomWin = 167,
    ID_TEX_NavBarZoomSel = 168,
    ID_TEX_NavBarZoomAll = 169,
    ID_TEX_NavBarReelcast = 170,
    ID_TEX_NavBarCornerTL = 171,
    ID_TEX_NavBarCornerTR = 172,
    ID_TEX_NavBarCornerBL = 173,
    ID_TEX_NavBarCornerBR = 174,
    ID_TEX_NavBarCornerTLS = 175,
    ID_TEX_NavBarCornerTRS = 176,
    ID_TEX_NavBarCornerBLS = 177,
    ID_TEX_NavBarCornerBRS = 178,
    ID_TEX_NavBar2D = 179,
    ID_TEX_NavBarCenter = 180,
    ID_TEX_NavBarFly = 181,
    ID_TEX_NavBarObject = 182,
    ID_TEX_NavBarWalk = 183,

    ID_TEX_NONE = 185,
};

} // namespace Orvanto

//{{NO_DEPENDENCIES}}
// Identifiers of the module's resources, used by Plotvik.rc and the code.
#pragma once

// Dialog templates.
#define IDD_WYKRES_DLG                  25000
// Templates are found by resource type and number, so a template may share its number with a
// control: 25001 is also IDC_RYSUJLINIE_ZC_BTN.
#define IDD_TAB_DATA                    25001
#define IDD_TAB_CALC                    25002
#define IDD_TAB_PROPERTIES              25003
#define IDD_TAB_SERIA                   25005
#define IDD_OZNACZ_DLG                  25007

// Controls of the graph dialog (IDD_WYKRES_DLG).
#define IDC_WYKRES_TABS                 25000

// Controls of the data page (IDD_TAB_DATA).
#define IDC_RYSUJLINIE_ZC_BTN           25001
// A control id has to be unique only within its own dialog, but the numbering runs on across the
// dialogs, so one page's ids are scattered: this page has 25001, 25008, 25022, 25023 and 25065 to
// 25067.
#define IDC_WYKRESY_SERIE_TABS          25008
#define IDC_RYSUJWYKRES_ZC_BTN          25022
#define IDC_LOG_SCALE                   25023
// The three ids are consecutive, so series n has IDC_DRAW_SERIES1 + n - 1: for n = 3, 25065 + 2 =
// 25067. Keep them together if code counts through them.
#define IDC_DRAW_SERIES1                25065
#define IDC_DRAW_SERIES2                25066
#define IDC_DRAW_SERIES3                25067

// Controls of a series page (IDD_TAB_SERIA).
#define IDC_PUNKTY_GRID                 25009
#define IDC_COLSEL_BTN                  25012
#define IDC_LAYER_COMBO                 25013
#define IDC_COORDINATES_GROUP           25014
#define IDC_RANDOM_BTN                  25015
#define IDC_WCZYTAJWSPZLINI_BTN         25016
#define IDC_LOAD_FROM_FILE_BTN          25017
#define IDC_SAVE_TO_FILE_BTN            25018
#define IDC_REMOVE_SELECTED_BTN         25019
#define IDC_CLEAR_LIST_BTN              25020
#define IDC_SERIA_LINE_GROUP            25021
// 25051 and 25052 are also IDC_STEP and IDC_STEP_LABEL on the functions page. Each lookup goes to
// one page's window, so they don't meet, but moving a control between these pages needs a new
// number.
#define IDC_COLUMN_LABEL                25051
#define IDC_DECIMAL_LABEL               25052
#define IDC_SEPARATOR_GROUP             25053
#define IDC_COLUMN_SEPARATOR            25054
#define IDC_DECIMAL_SEPARATOR           25055

// Controls of the functions page (IDD_TAB_CALC).
#define IDC_FUNCTION_COMBO              25004
// Also the number of the template IDD_OZNACZ_DLG, which is a different resource type.
#define IDC_TARGET_COMBO                25007
#define IDC_FORMULA                     25029
#define IDC_RANGE_START                 25031
// The group's id lies between those of the range's two ends, so counting from IDC_RANGE_START to
// IDC_RANGE_END would also hit the group.
#define IDC_RANGE_GROUP                 25032
#define IDC_RANGE_END                   25033
#define IDC_DISPLACEMENT_GROUP          25034
#define IDC_DISPLACEMENT_X              25035
#define IDC_DISPLACEMENT_Y              25036
#define IDC_CALCULATE_BTN               25038
// The ids for A to F are consecutive, 25039 to 25044, in letter order.
#define IDC_PARAMETER_A                 25039
#define IDC_PARAMETER_B                 25040
#define IDC_PARAMETER_C                 25041
#define IDC_PARAMETER_D                 25042
#define IDC_PARAMETER_E                 25043
#define IDC_PARAMETER_F                 25044
// Each name id is its parameter's id plus 6: IDC_PARAMETER_C is 25041 and IDC_PARAMETER_NAME_C is
// 25047. Renumber both runs together to keep that distance.
#define IDC_PARAMETER_NAME_A            25045
#define IDC_PARAMETER_NAME_B            25046
#define IDC_PARAMETER_NAME_C            25047
#define IDC_PARAMETER_NAME_D            25048
#define IDC_PARAMETER_NAME_E            25049
#define IDC_PARAMETER_NAME_F            25050
#define IDC_STEP                        25051
#define IDC_STEP_LABEL                  25052
#define IDC_DISPLACEMENT_X_LABEL        25055
#define IDC_DISPLACEMENT_Y_LABEL        25056
#define IDC_RANGE_MIN_LABEL             25057
#define IDC_RANGE_MAX_LABEL             25058

// Controls of the settings page (IDD_TAB_PROPERTIES).
#define IDC_W_PROPS_TREE                25002
// Equal to IDD_TAB_PROPERTIES, the template of the page that holds this control; the one is a
// child window's id, the other a resource's.
#define IDC_W_PROPS_PROFILES_LST        25003
#define IDC_TAB_PROPS_COLAPSE_BTN       25025
#define IDC_TAB_PROPS_EXPAND_BTN        25026
#define IDC_TAB_PROPS_SAVEPROFILE_BTN   25027
#define IDC_TAB_PROPS_LOADPROFILE_BTN   25028

// Controls of the point marking dialog (IDD_OZNACZ_DLG).
#define IDC_PREFIX_LABEL                25056
// 25056 to 25058 also number labels of the functions page, so here 25058 is IDC_PREFIX and there
// IDC_RANGE_MAX_LABEL.
#define IDC_SUFFIX_LABEL                25057
#define IDC_PREFIX                      25058
#define IDC_SUFFIX                      25059
#define IDC_AUTONUMBER                  25060
#define IDC_START_NUMBER_LABEL          25061
#define IDC_START_NUMBER                25062
#define IDC_ACCURACY_LABEL              25063
// The highest control id is 25067, IDC_DRAW_SERIES3, so 25068 is the first number above all the
// controls.
#define IDC_PRECISION_COMBO             25064

// The string table.
#define IDS_DATA                        45004
// Strings are looked up by number along the class library's resource chain, which this module
// joins when it loads. If another module in the chain has a string of the same number, that one
// may be found first.
#define IDS_FUNCTIONS                   45005
#define IDS_SETTINGS                    45006
#define IDS_CLOSE                       45008
#define IDS_LOAD_FROM_FILE              45009
#define IDS_CLEAR_LIST                  45010
#define IDS_REMOVE_SELECTED             45011
#define IDS_SAVE                        45012
#define IDS_LOAD                        45013
#define IDS_EXPAND_ALL                  45014
#define IDS_COLAPSE_ALL                 45015
// The axis strings follow the axis index 0, 1, 2: index 2 gives 45016 + 2 = 45018, IDS_Z_AXIS.
#define IDS_X_AXIS                      45016
#define IDS_Y_AXIS                      45017
#define IDS_Z_AXIS                      45018
// An axis uses 45019 to 45023 for leaves 0 to 4, but its leaf 5 is IDS_UNIT, 45030. The leaf
// position therefore comes from the settings table and not from the id.
#define IDS_DRAW                        45019
#define IDS_DRAW_LABEL                  45020
#define IDS_LAYER                       45021
#define IDS_COLOR                       45022
#define IDS_PRECISION                   45023
#define IDS_BASE_GRID_X                 45024
#define IDS_BASE_GRID_Y                 45025
#define IDS_BASE_GRID_Z                 45026
// Each additional grid's id is the base grid's id for the same axis plus 3: for Y, 45025 + 3 =
// 45028.
#define IDS_ADDITIONAL_GRID_X           45027
#define IDS_ADDITIONAL_GRID_Y           45028
#define IDS_ADDITIONAL_GRID_Z           45029
#define IDS_UNIT                        45030
#define IDS_DRAW_GRID_LINES             45033
#define IDS_LINETYPE                    45034
#define IDS_DENSITY_OF_LINES            45036
#define IDS_CALCULATE                   45037
#define IDS_FORMULA                     45038
#define IDS_RANGE                       45039
#define IDS_DISPLACEMENT                45040
#define IDS_CIRCLE                      45041
#define IDS_POLYNOMIAL                  45042
#define IDS_ERR_BEGIN_NOT_BELOW_END     45043
#define IDS_ERR_DENSITY_NOT_POSITIVE    45044
// Sits inside the run of IDS_ERR_ ids, which goes on to 45050, so that run is not purely messages
// of one kind.
#define IDS_ERROR                       45045
#define IDS_ERR_NO_TARGET_TAB           45046
#define IDS_ERR_NO_FUNCTION             45047
#define IDS_ERR_ANGLE_ACCURACY_NOT_POSITIVE 45048
#define IDS_ERR_RADIUS_NOT_POSITIVE     45049
#define IDS_ERR_BEGIN_NOT_POSITIVE      45050
#define IDS_LOGARITHM_SCALE             45051
#define IDS_DRAW_GRAPH                  45052
#define IDS_DRAW_SERIA                  45053
#define IDS_RANDOM                      45054
#define IDS_LOAD_FROM_GRAPH             45055
#define IDS_SERIA_LINE_PROPERTIES       45056
#define IDS_COORDINATES                 45057
#define IDS_SAVE_TO_FILE                45058
#define IDS_COLUMN                      45059
#define IDS_DECIMAL_PLACES              45060
#define IDS_SEPARATOR                   45061
#define IDS_MARK                        45070
#define IDS_PREFIX                      45071
#define IDS_SUFFIX                      45072
#define IDS_START_NUMBER                45073
#define IDS_AUTONUMERATION              45074
#define IDS_ACCURACY                    45075
#define IDS_PICK_POINT                  45076
#define IDS_PICK_POINTS                 45077
#define IDS_CORRELATION_COEFFICIENT     45078
#define IDS_STANDARD_DEVIATION          45079
#define IDS_SELECT_GRAPH_LINE           45080
#define IDS_PICK_FIRST_POINT            45081
#define IDS_PICK_SECOND_POINT           45082
// 45083 has no name here, so the ids of the picking prompts are not one unbroken run.
#define IDS_PICK_INSERTION_POINT        45084
#define IDS_KEYWORD_POINT               45089
#define IDS_KEYWORD_ACTIVE              45090
#define IDS_SUM_OF_AREA                 45091
// The highest string id; new strings can go on from 45093.
#define IDS_PART_AREA                   45092

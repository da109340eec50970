pragma Singleton
import QtQuick

// The theme's tokens beside its colours: type sizes, spacing, shapes, motion, touch targets and
// message durations. Screens use these instead of literal sizes.
QtObject {
    // Type (pixel sizes of the Material 3 type scale).
    readonly property int typeDisplay: 34
    readonly property int typeHeadline: 28
    readonly property int typeDialogTitle: 24
    readonly property int typeTitleLarge: 22
    readonly property int typeTitle: 18
    readonly property int typeBodyLarge: 16
    readonly property int typeBody: 14
    readonly property int typeLabel: 13
    // The smallest text on any screen.
    readonly property int typeLabelSmall: 12

    // Spacing.
    readonly property int spaceXs: 4
    readonly property int spaceS: 8
    readonly property int spaceM: 12
    readonly property int spaceL: 16
    readonly property int spaceXl: 24
    readonly property int spaceXxl: 32

    // Shape: corner radii.
    readonly property int radiusSnackBar: 4
    readonly property int radiusToast: 8
    readonly property int radiusControl: 12
    readonly property int radiusCard: 16
    readonly property int radiusDialog: 28

    // Icons.
    readonly property int iconSmall: 18
    readonly property int icon: 24
    readonly property int iconLarge: 32
    readonly property int iconEmpty: 64
    readonly property int iconHero: 80

    // Layout.
    readonly property int touchTarget: 48
    readonly property int toolBarHeight: 64
    readonly property int contentMaxWidth: 600

    // Motion (milliseconds).
    readonly property int durationShort: 120
    readonly property int durationTheme: 200
    readonly property int durationMedium: 250

    // How long messages stay.
    readonly property int toastDuration: 2000
    readonly property int snackBarShort: 1000
    readonly property int snackBarDuration: 4000
}

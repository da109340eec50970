<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>செயலி பற்றி</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>உணவைச் சேர்</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>மெனுவிலிருந்து உணவுகளைச் சேர்க்கவும்</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 கூடையில் சேர்க்கப்பட்டது</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>புதியதைச் சேர்</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>புதிய வகையைச் சேர்</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>புதிய உணவைச் சேர்</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>பணியாளரைச் சேர்</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>கூடையில் சேர் - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>இதில் சேர்</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>மேம்பட்ட அறிக்கைகள்</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>விற்பனைப் பகுப்பாய்வு, அதிகம் விற்பனையாகும் உணவுகள் மற்றும் நுண்ணறிவுகள்</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>அனைத்தும்</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>அனைத்து உணவுகள்</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>அனைத்து மேசைகள்</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>செயலித் தகவல்</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>செயலித் தகவலும் அம்சங்களும்</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>டேபிள்பீ</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>செயலி அமைப்புகள்</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>சராசரி ஆர்டர்</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>காப்புப்பிரதி உருவாக்கப்பட்டது, ஆனால் பகிர்வு ரத்துசெய்யப்பட்டது</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>தரவுத்தளக் காப்புப்பிரதி</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>உங்கள் தரவை ஏற்றுமதி செய்து பகிரவும்</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>காப்புப்பிரதியை உருவாக்குவதில் பிழை: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>காப்புப்பிரதி மற்றும் மீட்டமைப்பு</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>காப்புப்பிரதி வெற்றிகரமாகப் பகிரப்பட்டது!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>அடிப்படைத் தகவல்</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>அதிகம் விற்பனையாகும் உணவுகள்</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>பில் விவரம்</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>ஆர்டர் %1 ஏற்கனவே செலுத்தப்பட்டது</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>முந்தைய மாதம்</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>அடுத்த மாதம்</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>பில் %1 கிடைக்கவில்லை</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>பிராண்ட் நிறங்கள்</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>பிராண்டிங் அமைப்புகள் சேமிக்கப்பட்டன!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>வண்டி காலியாக உள்ளது</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>காசாளர் தொகுதி</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>வகைகள்</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>வகை</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>வகை சேர்க்கப்பட்டது</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>இந்த வகை ஏற்கெனவே உள்ளது</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>நிர்வாகி கடவுச்சொல்லை மாற்று</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>உங்கள் நிர்வாகி கடவுச்சொல்லைப் புதுப்பிக்கவும்</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>மொழியை மாற்று</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>கடவுச்சொல்லை மாற்று</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>பங்கை மாற்று</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>தீமை மாற்று</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>கடவுச்சொல் மாற்றப்படுகிறது...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>படத்தைத் தேர்வுசெய்</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>உங்கள் பணியாளர் குறியீட்டைத் தேர்வுசெய்யவும்</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>காப்புப்பிரதிக் கோப்பை (.zip வடிவம்) எங்கே சேமிக்க வேண்டும் எனத் தேர்வுசெய்யவும்</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>தேதியை அழி</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>நிறைவுச் செய்தி</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>நீக்குவதை உறுதிசெய்</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>இந்த உணவை நீக்கவா?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>புதிய கடவுச்சொல்லை உறுதிசெய்</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>இணைக்கப்பட்ட சாதனங்கள்</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>நிகழ்நேர நேரடி இணைப்புகள்</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>சமைக்கப்படுகிறது</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
அனைத்து உரிமைகளும் பாதுகாக்கப்பட்டவை.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>ஆப் ஸ்டோரைத் திறக்க முடியவில்லை</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>எண்ணிக்கை</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>புதிய ஆர்டர்</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>காப்புப்பிரதி உருவாக்கப்படுகிறது...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>தற்போதைய கடவுச்சொல்</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>தற்போதைய கடவுச்சொல் தவறானது</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>தனிப்பயன் பிராண்டிங்</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>லோகோ, நிறங்கள் மற்றும் தனிப்பயன் ரசீது வடிவமைப்பு</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>தனிப்பயன் பிராண்டிங்</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>நாள்வாரி விவரம்</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>ஒரு சாதனத்திற்கு ஒரு நாளைக்கான அதிகபட்ச ஆர்டர்கள் (999) எட்டப்பட்டன. ஆதரவைத் தொடர்பு கொள்ளவும் அல்லது வேறு சாதனத்தைப் பயன்படுத்தவும்.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>தரவு மேலாண்மை</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>தேதி</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>இயல்புநிலைக் கடவுச்சொல்: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>“%1” வகையை நீக்கவா?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>உணவை நீக்கு</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>நீக்க முடியவில்லை</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>%1-ஐ நீக்கவா?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>வெற்றிகரமாக நீக்கப்பட்டது</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>சமையலறையில்</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>சமையலறை உறுதிப்படுத்தவில்லை</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>அனுப்பப்பட்டது</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n சாதனம் இணைக்கப்பட்டது</numerusform>
            <numerusform>%n சாதனங்கள் இணைக்கப்பட்டன</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>உணவு சேர்க்கப்பட்டது</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>உணவு நீக்கப்பட்டது</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>உணவுகள்</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>உணவுகள்: %1</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>உணவின் பெயர்</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>படம்</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>ஆர்டர்கள் நிறைவடைந்ததும் உணவு விற்பனைப் புள்ளிவிவரங்கள் இங்கே தோன்றும்</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>உணவு புதுப்பிக்கப்பட்டது!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>உணவைத் திருத்து</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>மின்னஞ்சல் கிடைக்கவில்லை</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>நிர்வாகி கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>நிர்வாகி கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>நுழை</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>வகையின் பெயரை உள்ளிடவும்</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>சரியான தகவலை உள்ளிடவும்</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>சரியான கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>தற்போதைய கடவுச்சொல்லை உள்ளிட்டுப் புதிய ஒன்றைத் தேர்வுசெய்யவும்</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>புதிய கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>உணவகத்தின் பெயரை உள்ளிடவும்</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>உங்கள் தற்போதைய கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>கடவுச்சொல்லை மாற்றுவதில் பிழை: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>வகைகளை ஏற்றுவதில் பிழை</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>பிழை: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>பிழை: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>அமைப்புகளைச் சேமிப்பதில் பிழை</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>எ.கா., 20% தள்ளுபடி</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>எ.கா., திங்கள்-வெள்ளி</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>எ.கா., தட்டு</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>ஏற்கெனவே உள்ள ஆர்டர் கண்டறியப்பட்டது</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>இந்த மேசைக்கு இன்னும் சமைக்கப்படாத ஒரு ஆர்டர் ஏற்கெனவே உள்ளது. அதில் உருப்படிகளைச் சேர்க்க வேண்டுமா அல்லது புதிய ஆர்டரை உருவாக்க வேண்டுமா?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>உணவை நீக்க முடியவில்லை</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>படத்தைத் தேர்வுசெய்ய முடியவில்லை: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>உணவைச் சேமிக்க முடியவில்லை</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>அம்சங்கள்</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 தளங்கள் (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>அடிக்குறிப்புச் செய்தி</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>பொதுக் குறிப்பு</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>பின் செல்</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>தலைப்புச் செய்தி</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>கடவுச்சொல்லை மறை</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>வரலாறு</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>பிரபலம்</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>அதிகம் விற்பனையாவது</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>தவறான கடவுச்சொல். மீண்டும் முயலவும்.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>தகவல்</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>தவறானது</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>உருப்படிகள்</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>ஆர்டர் %1-இல் உருப்படிகள் சேர்க்கப்பட்டன</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>உருப்படிகள்: %1</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>சமையலறைத் தொகுதி</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>ஒளி/இருள் தீம்</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>செயலியையும் தரவையும் நிர்வகி</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>வகைகளை நிர்வகி</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>உணவு வகைகளைச் சேர்க்கவும் நீக்கவும்</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>உணவுகளை நிர்வகி</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>உணவுகளைச் சேர்க்கவும், திருத்தவும், நீக்கவும்</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>பணியாளர்களை நிர்வகி</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>பணியாளர்களைச் சேர்க்கவும், திருத்தவும், நீக்கவும்</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>கைமுறை</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>பிரபலமான உணவாகக் குறி</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>தயார் எனக் குறி</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>ஆர்டர் %1 இங்கே தயார், ஆனால் சேமிக்க முடியவில்லை</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>மாதம்</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ மேலும் உருப்படிகள்: %1...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>புதியது</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>புதிய ஆர்டர்களுக்கான ஒலி</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>புதிய கடவுச்சொல்</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>புதிய கடவுச்சொற்கள் பொருந்தவில்லை</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>வகைகள் எதுவும் இல்லை. முதலில் வகைகளைச் சேர்க்கவும்.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>வேறு சாதனங்கள் எதுவும் கண்டறியப்படவில்லை. மற்ற சாதனங்கள் இயங்குகின்றனவா, இணைக்கப்பட்டுள்ளனவா எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>இன்னும் உணவுத் தரவு இல்லை</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>உணவுகள் இல்லை</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>உணவுகள் எதுவும் கிடைக்கவில்லை</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>ஆர்டர்கள் இல்லை</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1-க்குக் கடவுச்சொல் தேவையில்லை</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>படம் இல்லை</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>விற்பனைத் தரவு எதுவும் இல்லை</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>பணியாளர்கள் இல்லை</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>இன்னும் பணியாளர் தரவு இல்லை</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>பணியாளர் தேர்வுசெய்யப்படவில்லை</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>இருப்பு இல்லை</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>குறிப்பு</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>ஆர்டர்</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n நிமிடம்</numerusform>
            <numerusform>%n நிமிடங்கள்</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>ஆர்டர் தோல்வியடைந்தது</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>ஆர்டர் செய்தல்</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>ஆர்டர் எண்</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>ஆர்டர்கள்</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>ஆர்டர்கள்: %1</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>ஆர்டர் வெற்றிகரமாகச் செய்யப்பட்டது</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>இருப்பு தீர்ந்தது</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>செலுத்தப்பட்டது</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>கடவுச்சொல்லில் இடைவெளிகள் இருக்கக்கூடாது</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>கடவுச்சொல் வெற்றிகரமாக மாற்றப்பட்டது!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>கடவுச்சொல்லில் குறைந்தது 4 எழுத்துகள் இருக்க வேண்டும்</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>கடவுச்சொல்லில் குறைந்தது 4 எழுத்துகள் இருக்க வேண்டும், இடைவெளிகள் இருக்கக்கூடாது</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>கடவுச்சொற்கள் பொருந்தவில்லை</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>கட்டணம் தோல்வியடைந்தது</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>கட்டணம் வெற்றிகரமாகச் செயலாக்கப்பட்டது</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>நிலுவையில்</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>தேதியைத் தேர்வுசெய்</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>தளம்</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>முதலில் பணியாளர்களைச் சேர்க்கவும்</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>புதிய கடவுச்சொல்லை உறுதிசெய்யவும்</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>தற்போதைய கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>உணவின் பெயரை உள்ளிடவும்</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>புதிய கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>மேசை எண்ணை உள்ளிடவும்</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>ஒரு வகையைத் தேர்வுசெய்யவும்</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>உங்கள் கருத்தை இந்த முகவரிக்கு அனுப்பவும்:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>மீண்டும் வருக!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>மதுபானம்</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>பானங்கள்</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>இனிப்புகள்</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>மீன்</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>முதன்மை உணவு</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>இறைச்சி</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>பக்க உணவு</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>சூப்</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>காய்கறி</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>ஆர்டர்களைத் தயாரித்துச் சமைக்கவும்</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>முன்னோட்டம்</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>விலை</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>முதன்மை நிறம்</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>கட்டணத்தைச் செயலாக்கு</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>ஆர்டர் %1-க்கான கட்டணத்தைச் செயலாக்கவா?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>கட்டணங்களைப் பெற்று பில்லை முடிக்கவும்</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>சலுகை</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (சலுகை: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>சலுகை</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>சலுகைத் தகவல்</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>சலுகை (விருப்பத்தேர்வு)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>சலுகைக் காலம்</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>சலுகை விலை</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>App Store-இல் மதிப்பிட்டு எங்களை மேம்படுத்த உதவுங்கள்</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>இந்தச் செயலியை மதிப்பிடு</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>தயார்</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>நிகழ்நேரச் செய்தியிடல்</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>ரசீது வடிவமைப்பு</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>மாட்டிறைச்சி ஸ்டீக்</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>ஆர்டர் #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>சோடா</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>மேசை 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>மொத்தம்: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>புதிய கடவுச்சொல்லை மீண்டும் உள்ளிடவும்</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>படத்தை அகற்று</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>அறிக்கைகள் மற்றும் பகுப்பாய்வு</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>தேவை</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>உணவகத் தகவல்</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>உணவக லோகோ</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>உணவகத்தின் பெயர்</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>உணவகத்தின் பெயர் புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>மீட்டமை</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>மீட்டமைப்பு ரத்துசெய்யப்பட்டது அல்லது தோல்வியடைந்தது</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>தரவுத்தளத்தை மீட்டமை</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>இது தற்போதைய எல்லாத் தரவையும் காப்புப்பிரதித் தரவால் மாற்றிவிடும். இந்தச் செயலைச் செயல்தவிர்க்க முடியாது.

தொடர வேண்டுமா?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>காப்புப்பிரதிக் கோப்பிலிருந்து தரவை இறக்குமதி செய்</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>தரவுத்தளத்தை மீட்டமைப்பதில் பிழை: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>தரவுத்தளம் வெற்றிகரமாக மீட்டமைக்கப்பட்டது!

மாற்றங்கள் நடைமுறைக்கு வர செயலியை மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>தரவுத்தளம் மீட்டமைக்கப்படுகிறது...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>மீண்டும் முயல்க</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>கவுண்டர்</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>சமையலறை</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>ஆர்டர்</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>மேசைகளில் ஆர்டர்களைப் பெறவும்</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>விற்பனை</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>விற்பனைப் போக்கு</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>மாற்றங்களைச் சேமி</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>இரண்டாம் நிலை நிறம்</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>பாதுகாப்பு</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>தேதியைத் தேர்ந்தெடு</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>நிறத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>பில்களைப் பார்க்கத் தேதியைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>தேர்ந்தெடுத்தது: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>உங்கள் பங்கைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>கருத்தை அனுப்பு</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>உங்கள் எண்ணங்களையும் பரிந்துரைகளையும் பகிருங்கள்</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>அனைத்தையும் காட்டு</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>வகைகளைக் காட்டு</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>கடவுச்சொல்லைக் காட்டு</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>விற்றுத் தீர்ந்தது</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>பணியாளர்கள்</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>பணியாளர் சேர்க்கப்பட்டார்</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>பணியாளர் குறியீடு</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>இந்தப் பணியாளர் குறியீடு ஏற்கெனவே உள்ளது</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>பணியாளர் பெயர்</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>பணியாளர் செயல்திறன் அளவீடுகள்</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>ஆர்டர்கள் நிறைவடைந்ததும் பணியாளர் செயல்திறன் புள்ளிவிவரங்கள் இங்கே தோன்றும்</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>நிலை</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>இணைக்கிறது…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>இணைப்பில் இல்லை</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>இணைப்பில்</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>இணைப்பு துண்டிக்கப்பட்டது – மீண்டும் இணைக்கிறது…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>வெற்றி</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>ஒத்திசைவு தோல்வியடைந்தது: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>சாதனங்களுடன் ஒத்திசைக்கப்படுகிறது...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>ஒத்திசைவுக் கோரிக்கை அனுப்பப்பட்டது, சாதனங்கள்: %1</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>ஒத்திசைவு</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>மற்ற சாதனங்களுடன் ஒத்திசை</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>சாதனங்களுக்கிடையே தரவை ஒத்திசைக்கவும்</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>சிஸ்டம் இயல்புநிலை</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>சிஸ்டம் அமைப்புகள்</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>மேசை</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>மேசை எண்</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>மேசை %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>உங்கள் முதல் உணவைச் சேர்க்க கீழே உள்ள + பொத்தானைத் தட்டவும்</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>தற்காலிகமாகக் கிடைக்கவில்லை</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>எங்களுடன் உணவருந்தியதற்கு நன்றி!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>நன்றிச் செய்தி</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>இருள்</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>சிஸ்டத்தைப் பின்பற்று</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>ஒளி</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>இந்தச் செயலுக்கு நிர்வாகி அனுமதி தேவை</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>இன்று</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>மொத்தம்</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>மொத்த விலை</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>மொத்த வருவாய்</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 மொழிகள்</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>அலகு</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>சரிபார்க்கப்படுகிறது...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>பரிமாறுபவர்</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>பரிமாறுபவர் தொகுதி</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>வாரம்</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>டேபிள்பீக்கு வரவேற்கிறோம்</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>கடவுச்சொல்லை மாற்றத் தற்போதைய கடவுச்சொல்லை உள்ளிட வேண்டும்</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>வகையைச் சேர்க்க முடியவில்லை</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (நீக்கப்பட்டது)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>இந்த வகையில் இதே பெயரில் ஒரு உணவு ஏற்கனவே உள்ளது</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>இந்த உணவு இனி இல்லை</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>எதிர்மறையாக இருக்கக்கூடாது</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>கோப்பு ஒரு படம் அல்ல</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>பணியாளரைச் சேர்க்க முடியவில்லை</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>அமைப்பைச் சேமிக்க முடியவில்லை.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>தவறான கடவுச்சொற்கள் அதிகம். %1 வினாடிகளில் மீண்டும் முயலவும்.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>கடவுச்சொல்லை மாற்ற முடியவில்லை.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>நிர்வாகக் கடவுச்சொல் இன்னும் தொடக்கக் கடவுச்சொல்லாகவே உள்ளது. தயவுசெய்து அதை மாற்றவும்.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>இந்தச் சாதனம் உள்ளமைந்த உணவக விசையைப் பயன்படுத்துகிறது. ஒவ்வொரு சாதனத்திலும் உங்கள் சொந்த விசையை அமைக்கவும்.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>உணவக விசை</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>உணவகத்தின் அனைத்துச் சாதனங்களும் பகிரும் விசை</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>இந்த உணவகத்தின் ஒவ்வொரு சாதனமும் ஒரே விசையைப் பயன்படுத்த வேண்டும். வேறு விசை உள்ள சாதனங்களால் இந்தச் சாதனத்தின் செய்திகளைப் படிக்க முடியாது, இதனாலும் அவற்றின் செய்திகளைப் படிக்க முடியாது.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>தற்போதைய விசை</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>புதிய விசையை உருவாக்கு</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>இந்த விசையைப் பயன்படுத்து</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>வேறொரு சாதனத்தின் விசை</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>தட்டச்சு செய்த விசையைப் பயன்படுத்து</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>தயவுசெய்து ஒரு விசையை உள்ளிடவும்</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>விசை குறைந்தது %1 எழுத்துகள் கொண்டிருக்க வேண்டும்</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>இது உள்ளமைந்த விசை. வேறொன்றைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>உணவக விசை சேமிக்கப்பட்டது. ஒவ்வொரு சாதனத்திலும் அதே விசையைப் பயன்படுத்தவும்.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>விசையைச் சேமிக்க முடியவில்லை.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>எந்தச் சாதனமும் நேரத்தில் பதிலளிக்கவில்லை. மற்ற சாதனங்கள் இயங்குகின்றனவா, அதே உணவக விசையைப் பயன்படுத்துகின்றனவா எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%2 சாதனங்களில் %1 பதிலளித்தன. இணைக்கப் புதிதாக எதுவும் இல்லை.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%2 சாதனங்களில் %1 பதிலளித்தன. புதிய உணவுகள்: %3, மாற்றப்பட்ட உணவுகள்: %4, புதிய வகைகள்: %5, புதிய பணியாளர்கள்: %6, புதிய அல்லது மாற்றப்பட்ட பில்கள்: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>மற்ற சாதனங்களின் தரவை இணைக்க முடியவில்லை.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>ஆங்கிலம்</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>சீனம் (எளிதாக்கப்பட்டது)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>சீனம் (பாரம்பரியம்)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>ஜப்பானியம்</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>கொரியன்</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>தாய்</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>வியட்நாமீஸ்</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>ஸ்பானிஷ்</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>போர்ச்சுகீஸ்</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>ஜெர்மன்</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>பிரெஞ்சு</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>செக்</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>இந்தோனேசியன்</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>ரஷ்யன்</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>இந்தி</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>தமிழ்</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>மலாய்</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>உக்ரைனியன்</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>இத்தாலியன்</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>போலிஷ்</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>ஸ்லோவாக்</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>அரபு</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>CSV ஏற்றுமதி</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>அறிக்கை சேமிக்கப்பட்டது: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>அறிக்கையைச் சேமிக்க முடியவில்லை: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>காலம்</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>தொகை</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>உணவு</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>வருவாய்</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>மிக நீளம்: அதிகபட்சம் %1 எழுத்துகள்</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>மற்ற சாதனங்களுக்கு அனுப்ப மிகப் பெரியது; மாற்றம் இந்தச் சாதனத்தில் மட்டுமே இருக்கும்</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>தரவுத்தளக் கோப்பு கிடைக்கவில்லை</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>காப்புப்பிரதிக் கோப்பை எழுத முடியவில்லை</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>காப்புப்பிரதிக் கோப்பு கிடைக்கவில்லை</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>தேர்ந்தெடுத்த கோப்பு zip காப்பகம் அல்ல</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>காப்புப்பிரதியில் தரவுத்தளக் கோப்பு எதுவும் இல்லை</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>காப்புப்பிரதியில் உள்ள தரவுத்தளம் %1 ஐ விடப் பெரியது</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>காப்புப்பிரதியில் சேதமில்லாத Tablebee தரவுத்தளம் இல்லை</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>இந்தக் காப்புப்பிரதி Tablebee இன் புதிய பதிப்பால் உருவாக்கப்பட்டது</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>மீட்டமைத்த தரவுத்தளத்தை அமைக்க முடியவில்லை; தற்போதைய தரவு மாறவில்லை</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>காப்புப்பிரதியைச் சேமி</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>காப்புப்பிரதிக் கோப்பைத் தேர்ந்தெடு</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>கோப்பு 5 MB-ஐ விட பெரியது</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>சேமிக்கப்பட்ட பிராண்டிங் அமைப்புகளைப் படிக்க முடியவில்லை. அவை மேலெழுதப்படாமல் இருக்க சேமித்தல் அணைக்கப்பட்டுள்ளது.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>அறை: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%2 பதிவுகளில் %1 பெறப்பட்டன</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Add Dish</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Add dishes from the menu</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 added to cart</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Add New</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Add New Category</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Add New Dish</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Add Staff</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Add to Cart - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Add to this</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Advanced Reports</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Sales analytics, best sellers &amp; insights</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>All Dishes</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>All Tables</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>App Information</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>App information and features</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>App Settings</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Avg Order</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Backup created but sharing was cancelled</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Backup Database</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Export and share your data</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Error creating backup: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Backup &amp; Restore</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Backup shared successfully!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Best-selling dishes</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Bill Detail</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Order %1 has already been paid</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Bill %1 not found</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Brand Colors</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Branding settings saved!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>The cart is empty</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Casher Module</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Category added</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Category already exists</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Change Admin Password</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Update your admin password</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Change Language</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Change Role</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Change Theme</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Changing Password...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Choose Photo</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Choose your staff code</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Choose where to save your backup file (.zip format)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Clear Date</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Closing message</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Confirm Delete</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Delete this dish?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Confirm New Password</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Connected Devices</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Real-time peer connections</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Cooking</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
All rights reserved.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Could not open app store</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>New Order</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Creating backup...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Current Password</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Current password is incorrect</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Custom Branding</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, colors &amp; custom receipt design</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Custom Branding</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Daily Breakdown</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Maximum orders per device per day reached (999). Contact support or use a different device.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Data Management</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Default password: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Delete category "%1"?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Delete Dish</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Delete failed</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Delete succeeded</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>In the kitchen</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Not confirmed by the kitchen</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n device connected</numerusform>
            <numerusform>%n devices connected</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Dish added</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Dish deleted</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Dishes</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 dishes</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Dish Name</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Dish sales statistics will appear here once you have completed orders</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Dish updated!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Edit Dish</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>Email Not Available</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Enter Admin Password</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Enter admin password</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Enter category name</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Please enter correct information</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Please enter correct password</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Enter your current password and choose a new one</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Enter new password</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Enter restaurant name</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Enter your current password</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Error changing password: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Error loading categories</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Error saving settings</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>e.g., 20% off</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>e.g., Mon-Fri</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>e.g., plate</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Existing Order Found</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Failed to delete dish</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Failed to pick image: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Failed to save dish</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Features</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 Platforms (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Footer Message</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>General Note</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Go Back</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Header Message</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>HOT</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Hot Sale</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Incorrect password. Please try again.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Items added to order %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Kitchen Module</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Light/Dark Theme</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Manage app and data</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Manage Categories</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Add and delete dish categories</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Manage Dishes</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Add, edit, and delete dishes</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Manage Staff</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Add, edit, and delete staff members</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Mark as popular item</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Mark as Ready</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Order %1 is ready here but could not be saved</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 more items...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Sound for new orders</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>New passwords do not match</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>No categories available. Please add categories first.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>No other devices found. Make sure other devices are running and connected.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>No dish data yet</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>No dishes</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>No dishes available</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>No orders</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>No password required for %1</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>No photo</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>No sales data available</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>No staff</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>No staff data yet</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>No staff selected</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>No stock</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>Order failed</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Ordering</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Order Number</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Orders</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 orders</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Order succeeded</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Out of stock</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Password cannot contain spaces</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Password changed successfully!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Password must be at least 4 characters</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Password must be at least 4 characters and cannot contain spaces</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Payment failed</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Payment processed successfully</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Pick a Date</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Please add staff first</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Please confirm new password</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Please enter current password</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Please enter dish name</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Please enter new password</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Please enter password</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Please enter table number</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Please select a category</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Please send your feedback to:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Please visit again!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Beverage</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Dessert</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Fish</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Meat</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Side</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Soup</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Vegetable</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Prepare and cook orders</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Primary Color</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Process Payment</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Process payment for %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Process payments and checkout</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>PROMO</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Promo: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Promotion</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Promotion Info</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Promotion (Optional)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Promotion Period</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Promotion Price</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Help us improve by rating on the App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Rate This App</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Real-time Messaging</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Receipt Design</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Beef Steak</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Order #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Soda</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Table 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Total: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Re-enter new password</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Remove Photo</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Reports &amp; Analytics</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Restaurant Info</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Restaurant Logo</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Restaurant Name</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Restaurant name updated</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Restore cancelled or failed</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Restore Database</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Import data from backup file</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Error restoring database: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Database restored successfully!

Please restart the app for changes to take effect.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Restoring database...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Kitchen</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Take orders at the tables</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Sales Trend</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Save Changes</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Secondary Color</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Select a Date</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Select date to view bills</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Selected: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Select your role</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Send Feedback</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Share your thoughts and suggestions</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Show Categories</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Sold out</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Staff</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Staff added</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Staff Code</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Staff code already exists</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Staff Name</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Staff performance metrics</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Staff performance statistics will appear here once you have completed orders</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>Connection lost – reconnecting…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Sync failed: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Syncing with devices...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Sync request sent to %1 device(s)</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Sync with Other Devices</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Synchronize data across devices</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>System Default</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>System Settings</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Table Number</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Tap the + button below to add your first dish</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Temporarily unavailable</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Thank you for dining with us!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Thank you message</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Follow system</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>This action requires admin privileges</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Total Price</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Total Revenue</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 Languages</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Verifying...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Waiter</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Waiter Module</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Welcome to Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>You need to enter your current password to change it</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Could not add the category</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (deleted)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>This category already has a dish of this name</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>This dish no longer exists</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Must not be negative</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>the file is not an image</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Could not add the staff member</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>The setting could not be saved.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Too many wrong passwords. Try again in %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>The password could not be changed.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>The admin password is still the initial one. Please change it.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>This device uses the built-in restaurant key. Set a key of your own on every device.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Restaurant Key</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>The key all devices of the restaurant share</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Current key</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Generate a New Key</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Use This Key</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Key from another device</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Use the Typed Key</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Please enter a key</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>The key must be at least %1 characters long</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>This is the built-in key. Choose another one.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Restaurant key saved. Use the same key on every device.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>The key could not be saved.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>No device answered in time. Check that the other devices are running and use the same restaurant key.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%1 of %2 devices answered. Nothing new to merge.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>The other devices' data could not be merged.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Chinese (Traditional)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonesian</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Malay</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Could not save the report: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Dish</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Revenue</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Too long: at most %1 characters</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Too large to send to the other devices; the change stays on this device only</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Database file not found</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>The backup file could not be written</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Backup file not found</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>The chosen file is not a zip archive</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>No database file found in backup</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>The database in the backup is larger than %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>The backup does not hold an intact Tablebee database</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>The backup was made by a newer version of Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>The restored database could not be put in place; the current data is unchanged</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Save backup</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Choose backup file</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>the file is larger than 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Room: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%1 of %2 records received</translation>
    </message>
</context>
</TS>

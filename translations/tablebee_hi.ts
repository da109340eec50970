<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>ऐप के बारे में</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>व्यंजन जोड़ें</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>मेन्यू से व्यंजन जोड़ें</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 कार्ट में जोड़ा गया</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>नया जोड़ें</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>नई श्रेणी जोड़ें</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>नया व्यंजन जोड़ें</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>स्टाफ़ जोड़ें</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>कार्ट में जोड़ें - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>इसी में जोड़ें</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>उन्नत रिपोर्ट</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>बिक्री विश्लेषण, सबसे ज़्यादा बिकने वाले व्यंजन और जानकारियाँ</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>सभी व्यंजन</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>सभी टेबल</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>ऐप की जानकारी</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>ऐप की जानकारी और सुविधाएँ</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>टेबलबी</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>ऐप सेटिंग्स</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>औसत ऑर्डर</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>बैकअप बन गया, लेकिन शेयर करना रद्द कर दिया गया</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>डेटाबेस का बैकअप लें</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>अपना डेटा एक्सपोर्ट और शेयर करें</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>बैकअप बनाने में त्रुटि: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>बैकअप और रीस्टोर</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>बैकअप सफलतापूर्वक शेयर किया गया!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>बुनियादी जानकारी</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>सबसे ज़्यादा बिकने वाले व्यंजन</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>बिल का विवरण</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>ऑर्डर %1 का भुगतान पहले ही हो चुका है</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>बिल %1 नहीं मिला</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>ब्रांड रंग</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>ब्रांडिंग सेटिंग्स सहेजी गईं!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>कार्ट खाली है</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>कैशियर मॉड्यूल</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>श्रेणियाँ</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>श्रेणी जोड़ी गई</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>यह श्रेणी पहले से मौजूद है</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>एडमिन पासवर्ड बदलें</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>अपना एडमिन पासवर्ड अपडेट करें</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>भाषा बदलें</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>पासवर्ड बदलें</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>भूमिका बदलें</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>थीम बदलें</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>पासवर्ड बदला जा रहा है...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>फ़ोटो चुनें</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>अपना स्टाफ़ कोड चुनें</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>चुनें कि बैकअप फ़ाइल (.zip फ़ॉर्मेट) कहाँ सहेजनी है</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>तारीख हटाएँ</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>समापन संदेश</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>हटाने की पुष्टि करें</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>क्या यह व्यंजन हटाना है?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>कनेक्टेड डिवाइस</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>रीयल-टाइम पीयर कनेक्शन</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>बन रहा है</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
सर्वाधिकार सुरक्षित।</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>ऐप स्टोर नहीं खुल सका</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>मात्रा</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>नया ऑर्डर</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>बैकअप बनाया जा रहा है...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>मौजूदा पासवर्ड</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>मौजूदा पासवर्ड गलत है</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>कस्टम ब्रांडिंग</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>लोगो, रंग और कस्टम रसीद डिज़ाइन</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>कस्टम ब्रांडिंग</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>दिन-वार विवरण</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>प्रति डिवाइस प्रति दिन अधिकतम ऑर्डर (999) पूरे हो गए। सहायता से संपर्क करें या किसी दूसरे डिवाइस का उपयोग करें।</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>डेटा प्रबंधन</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>डिफ़ॉल्ट पासवर्ड: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>श्रेणी “%1” हटानी है?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>व्यंजन हटाएँ</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>हटाया नहीं जा सका</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>%1 को हटाना है?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>सफलतापूर्वक हटाया गया</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>रसोई में</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>रसोई ने पुष्टि नहीं की</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>भेजा गया</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n डिवाइस कनेक्ट है</numerusform>
            <numerusform>%n डिवाइस कनेक्ट हैं</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>व्यंजन जोड़ा गया</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>व्यंजन हटाया गया</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>व्यंजन</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 व्यंजन</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>व्यंजन का नाम</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>ऑर्डर पूरे होने के बाद व्यंजनों की बिक्री के आँकड़े यहाँ दिखेंगे</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>व्यंजन अपडेट किया गया!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>व्यंजन संपादित करें</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>ईमेल उपलब्ध नहीं है</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>एडमिन पासवर्ड दर्ज करें</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>एडमिन पासवर्ड दर्ज करें</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>प्रवेश करें</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>श्रेणी का नाम दर्ज करें</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>कृपया सही जानकारी दर्ज करें</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>कृपया सही पासवर्ड दर्ज करें</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>अपना मौजूदा पासवर्ड दर्ज करें और नया पासवर्ड चुनें</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>नया पासवर्ड दर्ज करें</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>रेस्टोरेंट का नाम दर्ज करें</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>अपना मौजूदा पासवर्ड दर्ज करें</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>पासवर्ड बदलने में त्रुटि: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>श्रेणियाँ लोड करने में त्रुटि</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>सेटिंग्स सहेजने में त्रुटि</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>जैसे, 20% छूट</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>जैसे, सोम-शुक्र</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>जैसे, प्लेट</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>मौजूदा ऑर्डर मिला</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>इस टेबल का एक ऑर्डर है जो अभी तक बना नहीं है। क्या आप उसी में आइटम जोड़ना चाहेंगे या नया ऑर्डर बनाना चाहेंगे?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>व्यंजन हटाया नहीं जा सका</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>इमेज चुनी नहीं जा सकी: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>व्यंजन सहेजा नहीं जा सका</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>सुविधाएँ</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 प्लेटफ़ॉर्म (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>फ़ुटर संदेश</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>सामान्य नोट</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>हेडर संदेश</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>पासवर्ड छिपाएँ</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>हिट</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>सबसे लोकप्रिय</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>गलत पासवर्ड। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>जानकारी</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>अमान्य</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>आइटम</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>आइटम ऑर्डर %1 में जोड़े गए</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 आइटम</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>किचन मॉड्यूल</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>लाइट/डार्क थीम</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>ऐप और डेटा प्रबंधित करें</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>श्रेणियाँ प्रबंधित करें</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>व्यंजन श्रेणियाँ जोड़ें और हटाएँ</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>व्यंजन प्रबंधित करें</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>व्यंजन जोड़ें, संपादित करें और हटाएँ</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>स्टाफ़ प्रबंधित करें</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>स्टाफ़ सदस्य जोड़ें, संपादित करें और हटाएँ</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>मैन्युअल</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>लोकप्रिय आइटम के रूप में चिह्नित करें</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>तैयार के रूप में चिह्नित करें</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>ऑर्डर %1 यहाँ तैयार है, लेकिन सहेजा नहीं जा सका</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>महीना</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 और आइटम...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>नया</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>नए ऑर्डर की ध्वनि</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>नए पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>कोई श्रेणी उपलब्ध नहीं है। कृपया पहले श्रेणियाँ जोड़ें।</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>कोई अन्य डिवाइस नहीं मिला। सुनिश्चित करें कि अन्य डिवाइस चालू हैं और कनेक्टेड हैं।</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>अभी तक व्यंजनों का कोई डेटा नहीं</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>कोई व्यंजन नहीं</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>कोई व्यंजन उपलब्ध नहीं</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>कोई ऑर्डर नहीं</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1 के लिए पासवर्ड की ज़रूरत नहीं है</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>कोई फ़ोटो नहीं</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>बिक्री का कोई डेटा उपलब्ध नहीं</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>कोई स्टाफ़ नहीं</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>अभी तक स्टाफ़ का कोई डेटा नहीं</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>कोई स्टाफ़ चुना नहीं गया</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>स्टॉक में नहीं</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>ऑर्डर</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>ऑर्डर विफल रहा</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>ऑर्डर</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>ऑर्डर नंबर</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>ऑर्डर</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 ऑर्डर</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>ऑर्डर सफल रहा</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>स्टॉक खत्म</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>भुगतान हो गया</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>पासवर्ड में स्पेस नहीं हो सकता</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>पासवर्ड सफलतापूर्वक बदल दिया गया!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>पासवर्ड में कम से कम 4 वर्ण होने चाहिए</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>पासवर्ड में कम से कम 4 वर्ण होने चाहिए और उसमें स्पेस नहीं हो सकता</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>भुगतान विफल रहा</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>भुगतान सफलतापूर्वक हो गया</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>बकाया</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>तारीख चुनें</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>प्लेटफ़ॉर्म</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>कृपया पहले स्टाफ़ जोड़ें</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>कृपया नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>कृपया मौजूदा पासवर्ड दर्ज करें</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>कृपया व्यंजन का नाम दर्ज करें</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>कृपया नया पासवर्ड दर्ज करें</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>कृपया पासवर्ड दर्ज करें</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>कृपया टेबल नंबर दर्ज करें</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>कृपया एक श्रेणी चुनें</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>कृपया अपना फ़ीडबैक यहाँ भेजें:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>फिर पधारें!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>शराब</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>पेय</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>मिठाई</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>मछली</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>मुख्य व्यंजन</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>मांस</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>साइड डिश</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>सूप</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>सब्ज़ी</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>ऑर्डर तैयार करें और पकाएँ</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>प्राथमिक रंग</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>भुगतान करें</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>ऑर्डर %1 का भुगतान करें?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>भुगतान लें और बिल चुकता करें</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>ऑफ़र</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (ऑफ़र: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>ऑफ़र</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>ऑफ़र की जानकारी</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>ऑफ़र (वैकल्पिक)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>ऑफ़र की अवधि</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>ऑफ़र कीमत</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>App Store पर रेटिंग देकर इसे बेहतर बनाने में हमारी मदद करें</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>इस ऐप को रेट करें</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>रीयल-टाइम मैसेजिंग</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>रसीद डिज़ाइन</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>बीफ़ स्टेक</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>ऑर्डर #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>सोडा</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>टेबल 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>कुल: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>नया पासवर्ड फिर से दर्ज करें</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>फ़ोटो हटाएँ</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>रिपोर्ट और विश्लेषण</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>आवश्यक</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>रेस्टोरेंट की जानकारी</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>रेस्टोरेंट का लोगो</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>रेस्टोरेंट का नाम</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>रेस्टोरेंट का नाम अपडेट किया गया</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>रीस्टोर करें</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>रीस्टोर रद्द हुआ या विफल रहा</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>डेटाबेस रीस्टोर करें</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>इससे सारा मौजूदा डेटा बैकअप के डेटा से बदल जाएगा। इस कार्रवाई को पूर्ववत नहीं किया जा सकता।

क्या आप जारी रखना चाहते हैं?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>बैकअप फ़ाइल से डेटा इंपोर्ट करें</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>डेटाबेस रीस्टोर करने में त्रुटि: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>डेटाबेस सफलतापूर्वक रीस्टोर हो गया!

बदलाव लागू करने के लिए कृपया ऐप को रीस्टार्ट करें।</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>डेटाबेस रीस्टोर हो रहा है...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>काउंटर</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>किचन</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>ऑर्डर</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>टेबल पर ऑर्डर लें</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>बिक्री</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>बिक्री का रुझान</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>बदलाव सहेजें</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>द्वितीयक रंग</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>तारीख चुनें</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>रंग चुनें</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>बिल देखने के लिए तारीख चुनें</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>चुनी गई तारीख: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>अपनी भूमिका चुनें</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>फ़ीडबैक भेजें</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>अपने विचार और सुझाव साझा करें</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>सभी दिखाएँ</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>श्रेणियाँ दिखाएँ</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>पासवर्ड दिखाएँ</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>बिक गया</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>स्टाफ़</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>स्टाफ़ जोड़ा गया</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>स्टाफ़ कोड</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>यह स्टाफ़ कोड पहले से मौजूद है</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>स्टाफ़ का नाम</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>स्टाफ़ के प्रदर्शन के आँकड़े</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>ऑर्डर पूरे होने के बाद स्टाफ़ के प्रदर्शन के आँकड़े यहाँ दिखेंगे</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>कनेक्ट हो रहा है…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>कनेक्शन टूट गया – फिर से जुड़ रहा है…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>सफल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>सिंक विफल रहा: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>डिवाइसों के साथ सिंक हो रहा है...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>%1 डिवाइस को सिंक अनुरोध भेजा गया</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>सिंक</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>अन्य डिवाइसों के साथ सिंक करें</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>सभी डिवाइसों में डेटा सिंक करें</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>सिस्टम सेटिंग्स</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>टेबल</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>टेबल नंबर</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>टेबल %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>अपना पहला व्यंजन जोड़ने के लिए नीचे दिए + बटन पर टैप करें</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>अस्थायी रूप से उपलब्ध नहीं</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>हमारे साथ भोजन करने के लिए धन्यवाद!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>धन्यवाद संदेश</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>डार्क</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>सिस्टम के अनुसार</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>लाइट</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>इस कार्रवाई के लिए एडमिन अधिकार ज़रूरी हैं</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>कुल कीमत</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>कुल आय</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 भाषाएँ</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>जाँच हो रही है...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>वेटर</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>वेटर मॉड्यूल</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>सप्ताह</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>टेबलबी में आपका स्वागत है</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>पासवर्ड बदलने के लिए आपको अपना मौजूदा पासवर्ड दर्ज करना होगा</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>श्रेणी नहीं जोड़ी जा सकी</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (हटाई गई)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>इस श्रेणी में इस नाम का व्यंजन पहले से है</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>यह व्यंजन अब मौजूद नहीं है</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>ऋणात्मक नहीं हो सकता</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>फ़ाइल छवि नहीं है</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>कर्मचारी नहीं जोड़ा जा सका</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>सेटिंग सहेजी नहीं जा सकी।</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>बहुत अधिक गलत पासवर्ड। %1 सेकंड बाद फिर से प्रयास करें।</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>पासवर्ड बदला नहीं जा सका।</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>एडमिन पासवर्ड अभी भी प्रारंभिक पासवर्ड है। कृपया इसे बदलें।</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>यह डिवाइस अंतर्निहित रेस्टोरेंट कुंजी का उपयोग कर रहा है। हर डिवाइस पर अपनी कुंजी सेट करें।</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>रेस्टोरेंट कुंजी</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>वह कुंजी जो रेस्टोरेंट के सभी डिवाइस साझा करते हैं</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>इस रेस्टोरेंट के हर डिवाइस को एक ही कुंजी का उपयोग करना होगा। दूसरी कुंजी वाले डिवाइस इस डिवाइस के संदेश नहीं पढ़ सकते, और यह डिवाइस उनके संदेश नहीं पढ़ सकता।</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>वर्तमान कुंजी</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>नई कुंजी बनाएँ</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>यह कुंजी उपयोग करें</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>दूसरे डिवाइस की कुंजी</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>टाइप की गई कुंजी उपयोग करें</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>कृपया एक कुंजी दर्ज करें</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>कुंजी कम से कम %1 अक्षरों की होनी चाहिए</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>यह अंतर्निहित कुंजी है। कोई दूसरी चुनें।</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>रेस्टोरेंट कुंजी सहेजी गई। हर डिवाइस पर यही कुंजी उपयोग करें।</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>कुंजी सहेजी नहीं जा सकी।</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>किसी भी डिवाइस ने समय पर उत्तर नहीं दिया। जाँचें कि अन्य डिवाइस चल रहे हैं और एक ही रेस्टोरेंट कुंजी का उपयोग करते हैं।</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%2 में से %1 डिवाइस ने उत्तर दिया। मिलाने के लिए कुछ नया नहीं है।</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%2 में से %1 डिवाइस ने उत्तर दिया। नए व्यंजन: %3, बदले गए व्यंजन: %4, नई श्रेणियाँ: %5, नए कर्मचारी: %6, नए या बदले गए बिल: %7।</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>अन्य डिवाइस का डेटा मिलाया नहीं जा सका।</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>चीनी (सरलीकृत)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>चीनी (पारंपरिक)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>थाई</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>वियतनामी</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>स्पेनिश</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>पुर्तगाली</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>चेक</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>इंडोनेशियाई</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>रूसी</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>तमिल</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>मलय</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>यूक्रेनियाई</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>पोलिश</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>स्लोवाक</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>अरबी</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>CSV निर्यात करें</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>रिपोर्ट सहेजी गई: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>रिपोर्ट सहेजी नहीं जा सकी: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>अवधि</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>व्यंजन</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>राजस्व</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>बहुत लंबा: अधिकतम %1 अक्षर</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>अन्य डिवाइसों को भेजने के लिए बहुत बड़ा; बदलाव केवल इसी डिवाइस पर रहेगा</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>डेटाबेस फ़ाइल नहीं मिली</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>बैकअप फ़ाइल नहीं लिखी जा सकी</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>बैकअप फ़ाइल नहीं मिली</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>चुनी गई फ़ाइल zip संग्रह नहीं है</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>बैकअप में कोई डेटाबेस फ़ाइल नहीं मिली</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>बैकअप का डेटाबेस %1 से बड़ा है</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>बैकअप में सही-सलामत Tablebee डेटाबेस नहीं है</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>यह बैकअप Tablebee के नए संस्करण से बनाया गया है</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>पुनर्स्थापित डेटाबेस को लगाया नहीं जा सका; मौजूदा डेटा में कोई बदलाव नहीं हुआ</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>बैकअप सहेजें</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>बैकअप फ़ाइल चुनें</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>फ़ाइल 5 MB से बड़ी है</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>सहेजी गई ब्रांडिंग सेटिंग्स पढ़ी नहीं जा सकीं। सहेजना बंद है ताकि वे अधिलेखित न हों।</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>रूम: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%2 में से %1 रिकॉर्ड प्राप्त हुए</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>حول التطبيق</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>إضافة طبق</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>أضف أطباقًا من القائمة</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>تمت إضافة %1 إلى السلة</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>إضافة جديد</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>إضافة فئة جديدة</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>إضافة طبق جديد</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>إضافة موظف</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>أضف إلى السلة - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>أضف إلى هذا الطلب</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>تقارير متقدمة</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>تحليلات المبيعات والأطباق الأكثر مبيعًا والمؤشرات</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>جميع الأطباق</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>جميع الطاولات</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>معلومات التطبيق</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>معلومات التطبيق وميزاته</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>تيبل بي</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>إعدادات التطبيق</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>متوسط الطلب</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>تم إنشاء النسخة الاحتياطية ولكن أُلغيت المشاركة</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>نسخ قاعدة البيانات احتياطيًا</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>صدّر بياناتك وشاركها</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>خطأ في إنشاء النسخة الاحتياطية: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>النسخ الاحتياطي والاستعادة</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>تمت مشاركة النسخة الاحتياطية بنجاح!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>المعلومات الأساسية</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>الأطباق الأكثر مبيعًا</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>تفاصيل الفاتورة</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>تم دفع الطلب %1 بالفعل</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>لم يتم العثور على الفاتورة %1</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>ألوان العلامة التجارية</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>تم حفظ إعدادات الهوية!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>السلة فارغة</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>وحدة الكاشير</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>تمت إضافة الفئة</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>الفئة موجودة بالفعل</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>تغيير كلمة مرور المسؤول</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>حدّث كلمة مرور المسؤول</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>تغيير الدور</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>تغيير المظهر</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>جارٍ تغيير كلمة المرور...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>اختيار صورة</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>اختر رمز الموظف الخاص بك</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>اختر مكان حفظ ملف النسخة الاحتياطية (بصيغة .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>مسح التاريخ</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>رسالة الختام</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>تأكيد الحذف</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>هل تريد حذف هذا الطبق؟</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>الأجهزة المتصلة</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>اتصالات مباشرة بين الأجهزة في الوقت الفعلي</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>قيد الطهي</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
جميع الحقوق محفوظة.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>تعذّر فتح متجر التطبيقات</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>الكمية</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>طلب جديد</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>جارٍ إنشاء النسخة الاحتياطية...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>كلمة المرور الحالية غير صحيحة</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>هوية مخصصة</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>الشعار والألوان وتصميم إيصال مخصص</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>هوية مخصصة</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>التفاصيل اليومية</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>تم بلوغ الحد الأقصى للطلبات لكل جهاز في اليوم (999). تواصل مع الدعم أو استخدم جهازًا آخر.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>إدارة البيانات</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>كلمة المرور الافتراضية: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>هل تريد حذف الفئة «%1»؟</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>حذف الطبق</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>فشل الحذف</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>هل تريد حذف %1؟</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>تم الحذف بنجاح</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>في المطبخ</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>لم يؤكده المطبخ</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>تم الإرسال</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>لا توجد أجهزة متصلة</numerusform>
            <numerusform>جهاز واحد متصل</numerusform>
            <numerusform>جهازان متصلان</numerusform>
            <numerusform>%n أجهزة متصلة</numerusform>
            <numerusform>%n جهازًا متصلًا</numerusform>
            <numerusform>%n جهاز متصل</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>تمت إضافة الطبق</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>تم حذف الطبق</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>الأطباق</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>عدد الأطباق: %1</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>اسم الطبق</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>الصورة</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>ستظهر هنا إحصاءات مبيعات الأطباق بعد إتمام الطلبات</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>تم تحديث الطبق!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>تعديل الطبق</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>البريد الإلكتروني غير متاح</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>أدخل كلمة مرور المسؤول</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>أدخل كلمة مرور المسؤول</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>دخول</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>أدخل اسم الفئة</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>يرجى إدخال معلومات صحيحة</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>يرجى إدخال كلمة المرور الصحيحة</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>أدخل كلمة المرور الحالية واختر كلمة مرور جديدة</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>أدخل كلمة المرور الجديدة</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>أدخل اسم المطعم</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>أدخل كلمة المرور الحالية</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>خطأ في تغيير كلمة المرور: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>خطأ في تحميل الفئات</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>خطأ في حفظ الإعدادات</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>مثال: خصم 20%</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>مثال: الاثنين - الجمعة</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>مثال: طبق</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>يوجد طلب قائم</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>يوجد طلب لهذه الطاولة لم يُطهَ بعد. هل تريد إضافة أصناف إليه أم إنشاء طلب جديد؟</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>فشل حذف الطبق</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>فشل اختيار الصورة: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>فشل حفظ الطبق</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 منصات (iOS وAndroid وmacOS وWindows وLinux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>رسالة التذييل</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>ملاحظة عامة</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>رسالة الترويسة</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>رائج</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>الأكثر طلبًا</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>غير صالح</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>الأصناف</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>تمت إضافة الأصناف إلى الطلب %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>عدد الأصناف: %1</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>وحدة المطبخ</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>المظهر الفاتح/الداكن</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>إدارة التطبيق والبيانات</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>إدارة الفئات</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>إضافة فئات الأطباق وحذفها</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>إدارة الأطباق</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>إضافة الأطباق وتعديلها وحذفها</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>إدارة الموظفين</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>إضافة الموظفين وتعديلهم وحذفهم</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>تمييز كصنف رائج</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>تمييز كجاهز</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>الطلب %1 جاهز هنا لكن تعذّر حفظه</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ أصناف أخرى: %1...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>جديد</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>صوت للطلبات الجديدة</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>كلمتا المرور الجديدتان غير متطابقتين</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>لا توجد فئات. يرجى إضافة فئات أولًا.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>لم يُعثر على أجهزة أخرى. تأكد من أن الأجهزة الأخرى قيد التشغيل ومتصلة.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>لا توجد بيانات للأطباق بعد</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>لا توجد أطباق</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>لا توجد أطباق متاحة</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>لا توجد طلبات</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>لا يلزم إدخال كلمة مرور لـ %1</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>لا تتوفر بيانات مبيعات</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>لا يوجد موظفون</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>لا توجد بيانات للموظفين بعد</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>لم يتم اختيار موظف</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>غير متوفر</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>الطلب</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>أقل من دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>الطلب</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>رقم الطلب</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>الطلبات</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>عدد الطلبات: %1</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>تم الطلب بنجاح</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>نفد المخزون</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>مدفوع</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>لا يمكن أن تحتوي كلمة المرور على مسافات</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>تم تغيير كلمة المرور بنجاح!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>يجب أن تتكون كلمة المرور من 4 أحرف على الأقل</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>يجب أن تتكون كلمة المرور من 4 أحرف على الأقل وألا تحتوي على مسافات</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>فشل الدفع</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>تمت معالجة الدفع بنجاح</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>اختر تاريخًا</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>المنصة</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>يرجى إضافة موظفين أولًا</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>يرجى تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>يرجى إدخال كلمة المرور الحالية</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>يرجى إدخال اسم الطبق</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>يرجى إدخال كلمة المرور الجديدة</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>يرجى إدخال رقم الطاولة</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>يرجى اختيار فئة</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>يرجى إرسال ملاحظاتك إلى:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>نتشرف بزيارتكم مرة أخرى!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>مشروبات كحولية</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>مشروبات</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>حلويات</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>أسماك</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>أطباق رئيسية</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>لحوم</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>أطباق جانبية</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>شوربات</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>خضروات</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>تحضير الطلبات وطهيها</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>اللون الأساسي</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>إتمام الدفع</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>هل تريد إتمام الدفع للطلب %1؟</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>استلام المدفوعات وإغلاق الفواتير</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>عرض</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (عرض: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>عرض ترويجي</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>تفاصيل العرض</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>عرض ترويجي (اختياري)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>مدة العرض</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>سعر العرض</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>ساعدنا على التحسين بتقييم التطبيق في App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>قيّم التطبيق</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>مراسلة في الوقت الفعلي</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>تصميم الإيصال</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>ستيك لحم بقري</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>الطلب رقم 20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>مشروب غازي</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>الطاولة 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>الإجمالي: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>أعد إدخال كلمة المرور الجديدة</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>إزالة الصورة</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>التقارير والتحليلات</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>مطلوب</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>معلومات المطعم</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>شعار المطعم</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>اسم المطعم</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>تم تحديث اسم المطعم</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>أُلغيت الاستعادة أو فشلت</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>استعادة قاعدة البيانات</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>سيؤدي هذا إلى استبدال جميع البيانات الحالية ببيانات النسخة الاحتياطية. لا يمكن التراجع عن هذا الإجراء.

هل تريد المتابعة؟</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>استيراد البيانات من ملف نسخة احتياطية</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>خطأ في استعادة قاعدة البيانات: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>تمت استعادة قاعدة البيانات بنجاح!

يرجى إعادة تشغيل التطبيق لتطبيق التغييرات.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>جارٍ استعادة قاعدة البيانات...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>الكاشير</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>المطبخ</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>الطلبات</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>تلقي الطلبات على الطاولات</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>المبيعات</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>اتجاه المبيعات</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>اللون الثانوي</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>اختر تاريخًا</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>اختر لونًا</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>اختر تاريخًا لعرض الفواتير</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>التاريخ المحدد: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>اختر دورك</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>شاركنا آراءك واقتراحاتك</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>عرض الفئات</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>نفدت الكمية</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>الموظفون</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>تمت إضافة الموظف</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>رمز الموظف</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>رمز الموظف موجود بالفعل</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>اسم الموظف</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>مؤشرات أداء الموظفين</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>ستظهر هنا إحصاءات أداء الموظفين بعد إتمام الطلبات</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>انقطع الاتصال – جارٍ إعادة الاتصال…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>فشلت المزامنة: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>جارٍ المزامنة مع الأجهزة...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>تم إرسال طلب المزامنة إلى الأجهزة: %1</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>المزامنة مع الأجهزة الأخرى</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>مزامنة البيانات بين الأجهزة</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>إعداد النظام</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>إعدادات النظام</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>الطاولة</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>رقم الطاولة</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>الطاولة %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>اضغط على زر + بالأسفل لإضافة أول طبق</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>غير متاح مؤقتًا</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>شكرًا لتناولكم الطعام معنا!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>رسالة شكر</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>حسب النظام</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>يتطلب هذا الإجراء صلاحيات المسؤول</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>السعر الإجمالي</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>إجمالي الإيرادات</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 لغة</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>النادل</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>وحدة النادل</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>الأسبوع</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>مرحبًا بك في تيبل بي</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>يجب إدخال كلمة المرور الحالية لتغييرها</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>تعذّرت إضافة الفئة</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (محذوفة)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>توجد في هذه الفئة وجبة بهذا الاسم بالفعل</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>هذه الوجبة لم تعد موجودة</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>يجب ألا تكون القيمة سالبة</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>الملف ليس صورة</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>تعذّرت إضافة الموظف</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>تعذّر حفظ الإعداد.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>عدد كبير جدًا من كلمات المرور الخاطئة. حاول مرة أخرى بعد %1 ث.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>تعذّر تغيير كلمة المرور.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>كلمة مرور المسؤول ما زالت كلمة المرور الأولية. يُرجى تغييرها.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>يستخدم هذا الجهاز مفتاح المطعم المدمج. عيّن مفتاحًا خاصًا بك على كل جهاز.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>مفتاح المطعم</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>المفتاح الذي تشترك فيه كل أجهزة المطعم</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>يجب أن تستخدم كل أجهزة هذا المطعم المفتاح نفسه. لا تستطيع الأجهزة ذات المفتاح المختلف قراءة رسائل هذا الجهاز، ولا يستطيع هو قراءة رسائلها.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>المفتاح الحالي</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>إنشاء مفتاح جديد</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>استخدام هذا المفتاح</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>مفتاح من جهاز آخر</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>استخدام المفتاح المكتوب</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>يُرجى إدخال مفتاح</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>يجب ألا يقل طول المفتاح عن %1 أحرف</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>هذا هو المفتاح المدمج. اختر مفتاحًا آخر.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>تم حفظ مفتاح المطعم. استخدم المفتاح نفسه على كل جهاز.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>تعذّر حفظ المفتاح.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>لم يرد أي جهاز في الوقت المحدد. تحقق من أن الأجهزة الأخرى تعمل وتستخدم مفتاح المطعم نفسه.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>ردّ %1 من %2 أجهزة. لا يوجد جديد للدمج.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>ردّ %1 من %2 أجهزة. أطباق جديدة: %3، أطباق معدّلة: %4، فئات جديدة: %5، موظفون جدد: %6، فواتير جديدة أو معدّلة: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>تعذّر دمج بيانات الأجهزة الأخرى.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>الصينية (المبسطة)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>الصينية (التقليدية)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>الفيتنامية</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>التشيكية</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>الإندونيسية</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>الهندية</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>التاميلية</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>الملايوية</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>الأوكرانية</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>السلوفاكية</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>تم حفظ التقرير: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>تعذّر حفظ التقرير: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>الطبق</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>الإيرادات</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>طويل جدًا: %1 حرفًا على الأكثر</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>أكبر من أن يُرسل إلى الأجهزة الأخرى؛ يبقى التغيير على هذا الجهاز فقط</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>لم يتم العثور على ملف قاعدة البيانات</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>تعذرت كتابة ملف النسخة الاحتياطية</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>لم يتم العثور على ملف النسخة الاحتياطية</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>الملف المختار ليس أرشيف zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>لم يتم العثور على ملف قاعدة بيانات في النسخة الاحتياطية</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>قاعدة البيانات في النسخة الاحتياطية أكبر من %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>لا تحتوي النسخة الاحتياطية على قاعدة بيانات Tablebee سليمة</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>أُنشئت النسخة الاحتياطية بإصدار أحدث من Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>تعذر وضع قاعدة البيانات المستعادة في مكانها؛ البيانات الحالية لم تتغير</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>حفظ النسخة الاحتياطية</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>اختيار ملف النسخة الاحتياطية</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>حجم الملف أكبر من 5 ميغابايت</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>تعذّرت قراءة إعدادات العلامة التجارية المحفوظة. تم إيقاف الحفظ حتى لا يتم استبدالها.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>الغرفة: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>تم استلام %1 من %2 سجلًا</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Tambah Hidangan</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Tambah hidangan daripada menu</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 ditambah ke troli</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Tambah Baharu</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Tambah Kategori Baharu</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Tambah Hidangan Baharu</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Tambah Kakitangan</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Tambah ke Troli - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Tambah ke pesanan ini</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Laporan Lanjutan</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Analitik jualan, hidangan paling laris &amp; cerapan</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Semua Hidangan</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Semua Meja</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Maklumat Aplikasi</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Maklumat dan ciri aplikasi</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Tetapan Aplikasi</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Purata Pesanan</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Sandaran telah dibuat tetapi perkongsian dibatalkan</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Sandarkan Pangkalan Data</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Eksport dan kongsi data anda</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Ralat semasa membuat sandaran: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Sandaran &amp; Pemulihan</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Sandaran berjaya dikongsi!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Maklumat Asas</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Hidangan paling laris</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Butiran Bil</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Pesanan %1 telah pun dibayar</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Bulan seterusnya</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Bil %1 tidak dijumpai</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Warna Jenama</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Tetapan penjenamaan disimpan!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Troli kosong</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Modul Juruwang</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Kategori</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Kategori ditambah</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Kategori sudah wujud</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Tukar Kata Laluan Pentadbir</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Kemas kini kata laluan pentadbir anda</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Tukar Bahasa</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Tukar Kata Laluan</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Tukar Peranan</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Tukar Tema</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Menukar kata laluan...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Pilih Foto</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Pilih kod kakitangan anda</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Pilih lokasi untuk menyimpan fail sandaran anda (format .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Kosongkan Tarikh</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Mesej penutup</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Sahkan Pemadaman</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Padam hidangan ini?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Sahkan Kata Laluan Baharu</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Peranti Bersambung</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Sambungan rakan ke rakan masa nyata</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Sedang dimasak</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Hak cipta terpelihara.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Tidak dapat membuka gedung aplikasi</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Kuantiti</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Pesanan Baharu</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Membuat sandaran...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Kata Laluan Semasa</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Kata laluan semasa tidak betul</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Penjenamaan Tersuai</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, warna &amp; reka bentuk resit tersuai</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Penjenamaan Tersuai</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Pecahan Harian</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Had maksimum pesanan setiap peranti sehari telah dicapai (999). Hubungi sokongan atau gunakan peranti lain.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Pengurusan Data</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Kata laluan lalai: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Padam kategori “%1”?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Padam Hidangan</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Gagal memadam</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Padam %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Berjaya dipadam</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>Di dapur</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Belum disahkan oleh dapur</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Dihantar</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n peranti disambungkan</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Hidangan ditambah</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Hidangan dipadam</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Hidangan</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 hidangan</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Nama Hidangan</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Statistik jualan hidangan akan dipaparkan di sini setelah ada pesanan yang selesai</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Hidangan dikemas kini!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Edit Hidangan</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>E-mel Tidak Tersedia</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Masukkan Kata Laluan Pentadbir</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Masukkan kata laluan pentadbir</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Masuk</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Masukkan nama kategori</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Sila masukkan maklumat yang betul</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Sila masukkan kata laluan yang betul</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Masukkan kata laluan semasa anda dan pilih kata laluan baharu</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Masukkan kata laluan baharu</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Masukkan nama restoran</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Masukkan kata laluan semasa anda</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Ralat semasa menukar kata laluan: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Ralat semasa memuatkan kategori</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Ralat: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Ralat: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Ralat semasa menyimpan tetapan</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>cth., diskaun 20%</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>cth., Isn–Jum</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>cth., pinggan</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Pesanan Sedia Ada Ditemui</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Terdapat pesanan untuk meja ini yang belum dimasak. Adakah anda mahu menambah item ke dalam pesanan itu atau membuat pesanan baharu?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Gagal memadam hidangan</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Gagal memilih imej: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Gagal menyimpan hidangan</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Ciri-ciri</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 Platform (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Mesej Pengaki</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Nota Am</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Mesej Pengepala</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Sembunyikan kata laluan</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Sejarah</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>LARIS</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Paling Laris</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Kata laluan salah. Sila cuba lagi.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Maklumat</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Tidak sah</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Item</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Item ditambah ke pesanan %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 item</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Modul Dapur</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Tema Cerah/Gelap</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Urus aplikasi dan data</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Urus Kategori</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Tambah dan padam kategori hidangan</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Urus Hidangan</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Tambah, edit dan padam hidangan</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Urus Kakitangan</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Tambah, edit dan padam kakitangan</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Tandakan sebagai item popular</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Tandakan Siap</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Pesanan %1 sudah siap di sini, tetapi tidak dapat disimpan</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Bulan</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 item lagi...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>BAHARU</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Bunyi untuk pesanan baharu</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Kata Laluan Baharu</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Kata laluan baharu tidak sepadan</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Tiada kategori. Sila tambah kategori terlebih dahulu.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Tiada peranti lain ditemui. Pastikan peranti lain sedang berjalan dan bersambung.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Belum ada data hidangan</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Tiada hidangan</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Tiada hidangan tersedia</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Tiada pesanan</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Kata laluan tidak diperlukan untuk %1</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Tiada foto</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Tiada data jualan</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Tiada kakitangan</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Belum ada data kakitangan</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Tiada kakitangan dipilih</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Kehabisan stok</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Pesanan</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>Pesanan gagal</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Pesanan</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Nombor Pesanan</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Pesanan</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 pesanan</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Pesanan berjaya</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Kehabisan stok</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Kata laluan tidak boleh mengandungi ruang</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Kata laluan berjaya ditukar!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Kata laluan mestilah sekurang-kurangnya 4 aksara</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Kata laluan mestilah sekurang-kurangnya 4 aksara dan tidak boleh mengandungi ruang</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Kata laluan tidak sepadan</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Pembayaran gagal</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Pembayaran berjaya diproses</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Pilih Tarikh</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Sila tambah kakitangan terlebih dahulu</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Sila sahkan kata laluan baharu</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Sila masukkan kata laluan semasa</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Sila masukkan nama hidangan</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Sila masukkan kata laluan baharu</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Sila masukkan kata laluan</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Sila masukkan nombor meja</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Sila pilih kategori</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Sila hantar maklum balas anda ke:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Sila datang lagi!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Minuman Beralkohol</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Minuman</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Pencuci Mulut</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Ikan</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Hidangan Utama</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Daging</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Sampingan</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Sup</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Sayur-sayuran</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Sediakan dan masak pesanan</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Pratonton</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Warna Utama</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Proses Pembayaran</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Proses pembayaran untuk %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Proses pembayaran dan daftar keluar</translation>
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
        <translation>Promosi</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Maklumat Promosi</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Promosi (Pilihan)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Tempoh Promosi</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Harga Promosi</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Bantu kami menambah baik dengan memberi penarafan di App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Nilai Aplikasi Ini</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Pemesejan Masa Nyata</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Reka Bentuk Resit</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Stik Daging Lembu</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Pesanan #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Minuman Bergas</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Meja 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Jumlah: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Masukkan semula kata laluan baharu</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Buang Foto</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Laporan &amp; Analitik</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Wajib diisi</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Maklumat Restoran</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo Restoran</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Nama Restoran</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Nama restoran dikemas kini</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Pemulihan dibatalkan atau gagal</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Pulihkan Pangkalan Data</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Tindakan ini akan menggantikan semua data semasa dengan data sandaran. Tindakan ini tidak boleh dibuat asal.

Adakah anda mahu meneruskan?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Import data daripada fail sandaran</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Ralat semasa memulihkan pangkalan data: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Pangkalan data berjaya dipulihkan!

Sila mulakan semula aplikasi supaya perubahan berkuat kuasa.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Memulihkan pangkalan data...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Cuba lagi</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Kaunter</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Dapur</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Pesanan</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Ambil pesanan di meja</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Jualan</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Trend Jualan</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Simpan Perubahan</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Warna Sekunder</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Keselamatan</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Pilih Tarikh</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Pilih Warna</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Pilih tarikh untuk melihat bil</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Dipilih: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Pilih peranan anda</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Hantar Maklum Balas</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Kongsi pendapat dan cadangan anda</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Tunjukkan Kategori</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Tunjukkan kata laluan</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Habis dijual</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Kakitangan</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Kakitangan ditambah</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Kod Kakitangan</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Kod kakitangan sudah wujud</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Nama Kakitangan</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Metrik prestasi kakitangan</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Statistik prestasi kakitangan akan dipaparkan di sini setelah ada pesanan yang selesai</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Menyambung…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Luar talian</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>Dalam talian</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>Sambungan terputus – menyambung semula…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Berjaya</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Penyegerakan gagal: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Menyegerakkan dengan peranti...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Permintaan penyegerakan dihantar ke %1 peranti</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Penyegerakan</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Segerakkan dengan Peranti Lain</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Segerakkan data merentas peranti</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Lalai Sistem</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Tetapan Sistem</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Meja</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Nombor Meja</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Meja %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Ketik butang + di bawah untuk menambah hidangan pertama anda</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Tidak tersedia buat sementara waktu</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Terima kasih kerana menjamu selera bersama kami!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Mesej terima kasih</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Ikut sistem</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Cerah</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Tindakan ini memerlukan keistimewaan pentadbir</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Hari Ini</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Jumlah</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Jumlah Harga</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Jumlah Hasil</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 Bahasa</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Mengesahkan...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Pelayan</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Modul Pelayan</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Minggu</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Selamat datang ke Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Anda perlu memasukkan kata laluan semasa untuk menukarnya</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Kategori tidak dapat ditambah</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (dipadam)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>Kategori ini sudah mempunyai hidangan dengan nama ini</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Hidangan ini tidak wujud lagi</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Tidak boleh negatif</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>fail itu bukan imej</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Kakitangan tidak dapat ditambah</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Tetapan tidak dapat disimpan.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Terlalu banyak kata laluan salah. Cuba lagi dalam %1 saat.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Kata laluan tidak dapat ditukar.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Kata laluan pentadbir masih yang asal. Sila tukarkannya.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Peranti ini menggunakan kunci restoran terbina dalam. Tetapkan kunci anda sendiri pada setiap peranti.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Kunci Restoran</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Kunci yang dikongsi oleh semua peranti restoran</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Setiap peranti restoran ini mesti menggunakan kunci yang sama. Peranti dengan kunci lain tidak dapat membaca mesej peranti ini, dan peranti ini tidak dapat membaca mesej mereka.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Kunci semasa</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Jana Kunci Baharu</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Guna Kunci Ini</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Kunci daripada peranti lain</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Guna Kunci yang Ditaip</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Sila masukkan kunci</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Kunci mesti sekurang-kurangnya %1 aksara</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Ini kunci terbina dalam. Pilih kunci lain.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Kunci restoran disimpan. Guna kunci yang sama pada setiap peranti.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Kunci tidak dapat disimpan.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Tiada peranti menjawab dalam masa. Pastikan peranti lain sedang berjalan dan menggunakan kunci restoran yang sama.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%1 daripada %2 peranti menjawab. Tiada yang baharu untuk digabungkan.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%1 daripada %2 peranti menjawab. Hidangan baharu: %3, hidangan berubah: %4, kategori baharu: %5, kakitangan baharu: %6, bil baharu atau berubah: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Data peranti lain tidak dapat digabungkan.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inggeris</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Cina (Ringkas)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Cina (Tradisional)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Jepun</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Sepanyol</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugis</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Jerman</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Perancis</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Rusia</translation>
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
        <translation>Melayu</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ukraine</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Itali</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Poland</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Eksport CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Laporan disimpan: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Laporan tidak dapat disimpan: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Tempoh</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Amaun</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Hidangan</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Hasil</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Terlalu panjang: paling banyak %1 aksara</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Terlalu besar untuk dihantar ke peranti lain; perubahan kekal pada peranti ini sahaja</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Fail pangkalan data tidak ditemui</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Fail sandaran tidak dapat ditulis</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Fail sandaran tidak ditemui</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Fail yang dipilih bukan arkib zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>Tiada fail pangkalan data ditemui dalam sandaran</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>Pangkalan data dalam sandaran lebih besar daripada %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Sandaran tidak mengandungi pangkalan data Tablebee yang utuh</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Sandaran dibuat oleh versi Tablebee yang lebih baharu</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Pangkalan data yang dipulihkan tidak dapat dipasang; data semasa tidak berubah</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Simpan sandaran</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Pilih fail sandaran</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>fail itu lebih besar daripada 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Tetapan penjenamaan yang disimpan tidak dapat dibaca. Simpan dimatikan supaya tetapan itu tidak ditimpa.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Bilik: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%1 daripada %2 rekod diterima</translation>
    </message>
</context>
</TS>

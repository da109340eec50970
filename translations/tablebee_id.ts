<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Tambah Hidangan</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Tambahkan hidangan dari menu</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 ditambahkan ke keranjang</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Tambah Baru</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Tambah Kategori Baru</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Tambah Hidangan Baru</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Tambah Staf</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Tambah ke Keranjang - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Tambahkan ke pesanan ini</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Laporan Lanjutan</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Analisis penjualan, hidangan terlaris &amp; wawasan</translation>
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
        <translation>Informasi Aplikasi</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Informasi dan fitur aplikasi</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Pengaturan Aplikasi</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Rata-rata Pesanan</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Cadangan berhasil dibuat, tetapi pembagian dibatalkan</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Cadangkan Database</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Ekspor dan bagikan data Anda</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Gagal membuat cadangan: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Cadangkan &amp; Pulihkan</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Cadangan berhasil dibagikan!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Informasi Dasar</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Hidangan terlaris</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Detail Tagihan</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Pesanan %1 sudah dibayar</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Tagihan %1 tidak ditemukan</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Warna Merek</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Pengaturan branding disimpan!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Keranjang kosong</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Modul Kasir</translation>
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
        <translation>Kategori ditambahkan</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Kategori sudah ada</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Ubah Kata Sandi Admin</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Perbarui kata sandi admin Anda</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Ubah Bahasa</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Ubah Kata Sandi</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Ganti Peran</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Ubah Tema</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Mengubah kata sandi...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Pilih Foto</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Pilih kode staf Anda</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Pilih lokasi penyimpanan file cadangan (format .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Hapus Tanggal</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Pesan penutup</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Konfirmasi Hapus</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Hapus hidangan ini?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Konfirmasi Kata Sandi Baru</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Perangkat Terhubung</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Koneksi antarperangkat secara real-time</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Dimasak</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Hak cipta dilindungi undang-undang.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Tidak dapat membuka toko aplikasi</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Jumlah</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Pesanan Baru</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Membuat cadangan...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Kata Sandi Saat Ini</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Kata sandi saat ini salah</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Branding Kustom</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, warna &amp; desain struk kustom</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Branding Kustom</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Rincian Harian</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Batas maksimum pesanan per perangkat per hari tercapai (999). Hubungi dukungan atau gunakan perangkat lain.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Manajemen Data</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Kata sandi bawaan: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Hapus kategori “%1”?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Hapus Hidangan</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Gagal menghapus</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Hapus %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Berhasil dihapus</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>Di dapur</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Belum dikonfirmasi dapur</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Terkirim</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n perangkat terhubung</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Hidangan ditambahkan</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Hidangan dihapus</translation>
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
        <translation>Statistik penjualan hidangan akan muncul di sini setelah ada pesanan yang selesai</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Hidangan diperbarui!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Edit Hidangan</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>Email Tidak Tersedia</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Masukkan Kata Sandi Admin</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Masukkan kata sandi admin</translation>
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
        <translation>Masukkan informasi yang benar</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Masukkan kata sandi yang benar</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Masukkan kata sandi saat ini dan pilih kata sandi baru</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Masukkan kata sandi baru</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Masukkan nama restoran</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Masukkan kata sandi Anda saat ini</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Gagal mengubah kata sandi: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Gagal memuat kategori</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Kesalahan: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Kesalahan: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Gagal menyimpan pengaturan</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>mis., diskon 20%</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>mis., Sen–Jum</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>mis., piring</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Ada Pesanan yang Belum Selesai</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Meja ini masih memiliki pesanan yang belum dimasak. Ingin menambahkan item ke pesanan tersebut atau membuat pesanan baru?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Gagal menghapus hidangan</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Gagal memilih gambar: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Gagal menyimpan hidangan</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Fitur</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 Platform (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Pesan Footer</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Catatan Umum</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Pesan Header</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Sembunyikan kata sandi</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>LARIS</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Terlaris</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Kata sandi salah. Silakan coba lagi.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Tidak valid</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Item</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Item ditambahkan ke pesanan %1</translation>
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
        <translation>Tema Terang/Gelap</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Kelola aplikasi dan data</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Kelola Kategori</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Tambah dan hapus kategori hidangan</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Kelola Hidangan</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Tambah, edit, dan hapus hidangan</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Kelola Staf</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Tambah, edit, dan hapus anggota staf</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Tandai sebagai menu favorit</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Tandai Siap</translation>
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
        <translation>+ %1 item lainnya...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>BARU</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Suara untuk pesanan baru</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Kata Sandi Baru</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Kata sandi baru tidak cocok</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Belum ada kategori. Tambahkan kategori terlebih dahulu.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Tidak ada perangkat lain yang ditemukan. Pastikan perangkat lain sedang berjalan dan terhubung.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Belum ada data hidangan</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Tidak ada hidangan</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Tidak ada hidangan yang tersedia</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Tidak ada pesanan</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1 tidak memerlukan kata sandi</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Tidak ada foto</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Tidak ada data penjualan</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Tidak ada staf</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Belum ada data staf</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Belum ada staf yang dipilih</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Stok habis</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Catatan</translation>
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
            <numerusform>%n mnt</numerusform>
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
        <translation>Nomor Pesanan</translation>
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
        <translation>Pesanan berhasil</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Stok habis</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Lunas</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Kata sandi tidak boleh mengandung spasi</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Kata sandi berhasil diubah!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Kata sandi minimal 4 karakter</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Kata sandi minimal 4 karakter dan tidak boleh mengandung spasi</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Pembayaran gagal</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Pembayaran berhasil diproses</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Pilih Tanggal</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Tambahkan staf terlebih dahulu</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Konfirmasikan kata sandi baru</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Masukkan kata sandi saat ini</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Masukkan nama hidangan</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Masukkan kata sandi baru</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Masukkan kata sandi</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Masukkan nomor meja</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Pilih kategori</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Silakan kirim masukan Anda ke:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Silakan datang kembali!</translation>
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
        <translation>Hidangan Penutup</translation>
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
        <translation>Pendamping</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Sup</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Sayuran</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Siapkan dan masak pesanan</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Pratinjau</translation>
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
        <translation>Proses pembayaran dan checkout</translation>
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
        <translation>Promo</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Info Promo</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Promo (Opsional)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Periode Promo</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Harga Promo</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Bantu kami menjadi lebih baik dengan memberi rating di App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Beri Rating Aplikasi Ini</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Pesan Real-time</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Desain Struk</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Steak Sapi</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Pesanan #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Soda</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Meja 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Total: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Masukkan ulang kata sandi baru</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Hapus Foto</translation>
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
        <translation>Info Restoran</translation>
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
        <translation>Nama restoran diperbarui</translation>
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
        <translation>Pulihkan Database</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Tindakan ini akan mengganti semua data saat ini dengan data cadangan dan tidak dapat dibatalkan.

Lanjutkan?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Impor data dari file cadangan</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Gagal memulihkan database: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Database berhasil dipulihkan!

Mulai ulang aplikasi agar perubahan diterapkan.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Memulihkan database...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Kasir</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Dapur</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Pesanan</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Catat pesanan di meja</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Penjualan</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Tren Penjualan</translation>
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
        <translation>Keamanan</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Pilih Tanggal</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Pilih Warna</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Pilih tanggal untuk melihat tagihan</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Dipilih: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Pilih peran Anda</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Kirim Masukan</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Bagikan pendapat dan saran Anda</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Tampilkan Semua</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Tampilkan Kategori</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Tampilkan kata sandi</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Habis</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Staf</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Staf ditambahkan</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Kode Staf</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Kode staf sudah ada</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Nama Staf</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Metrik kinerja staf</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Statistik kinerja staf akan muncul di sini setelah ada pesanan yang selesai</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Menghubungkan…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Luring</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>Daring</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>Koneksi terputus – menyambung ulang…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Berhasil</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Sinkronisasi gagal: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Menyinkronkan dengan perangkat...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Permintaan sinkronisasi dikirim ke %1 perangkat</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Sinkronisasi</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Sinkronkan dengan Perangkat Lain</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Sinkronkan data antarperangkat</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Default Sistem</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Pengaturan Sistem</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Meja</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Nomor Meja</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Meja %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Ketuk tombol + di bawah untuk menambahkan hidangan pertama Anda</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Untuk sementara tidak tersedia</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Terima kasih telah bersantap bersama kami!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Pesan terima kasih</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Ikuti sistem</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Tindakan ini memerlukan hak akses admin</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Hari Ini</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Total Harga</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Total Pendapatan</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 Bahasa</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Memverifikasi...</translation>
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
        <translation>Selamat datang di Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Masukkan kata sandi Anda saat ini untuk mengubahnya</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Kategori tidak dapat ditambahkan</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (dihapus)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>Kategori ini sudah memiliki hidangan dengan nama ini</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Hidangan ini sudah tidak ada</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Tidak boleh negatif</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>berkas bukan gambar</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Staf tidak dapat ditambahkan</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Pengaturan tidak dapat disimpan.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Terlalu banyak kata sandi salah. Coba lagi dalam %1 dtk.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Kata sandi tidak dapat diubah.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Kata sandi admin masih yang awal. Silakan ubah.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Perangkat ini memakai kunci restoran bawaan. Tetapkan kunci Anda sendiri di setiap perangkat.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Kunci Restoran</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Kunci yang dipakai bersama oleh semua perangkat restoran</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Setiap perangkat restoran ini harus memakai kunci yang sama. Perangkat dengan kunci lain tidak dapat membaca pesan perangkat ini, dan perangkat ini tidak dapat membaca pesan mereka.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Kunci saat ini</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Buat Kunci Baru</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Gunakan Kunci Ini</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Kunci dari perangkat lain</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Gunakan Kunci yang Diketik</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Silakan masukkan kunci</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Kunci harus terdiri dari minimal %1 karakter</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Ini kunci bawaan. Pilih kunci lain.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Kunci restoran disimpan. Gunakan kunci yang sama di setiap perangkat.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Kunci tidak dapat disimpan.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Tidak ada perangkat yang menjawab tepat waktu. Pastikan perangkat lain berjalan dan memakai kunci restoran yang sama.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%1 dari %2 perangkat menjawab. Tidak ada yang baru untuk digabungkan.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%1 dari %2 perangkat menjawab. Hidangan baru: %3, hidangan berubah: %4, kategori baru: %5, staf baru: %6, tagihan baru atau berubah: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Data perangkat lain tidak dapat digabungkan.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inggris</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Tionghoa (Sederhana)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Tionghoa (Tradisional)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Jepang</translation>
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
        <translation>Spanyol</translation>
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
        <translation>Prancis</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Ceko</translation>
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
        <translation>Ukraina</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Polandia</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Slowakia</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Ekspor CSV</translation>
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
        <translation>Periode</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Jumlah</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Hidangan</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Pendapatan</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Terlalu panjang: paling banyak %1 karakter</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Terlalu besar untuk dikirim ke perangkat lain; perubahan hanya tersimpan di perangkat ini</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>File basis data tidak ditemukan</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>File cadangan tidak dapat ditulis</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>File cadangan tidak ditemukan</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>File yang dipilih bukan arsip zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>Tidak ada file basis data di dalam cadangan</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>Basis data di dalam cadangan lebih besar dari %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Cadangan tidak berisi basis data Tablebee yang utuh</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Cadangan dibuat oleh versi Tablebee yang lebih baru</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Basis data yang dipulihkan tidak dapat dipasang; data saat ini tidak berubah</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Simpan cadangan</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Pilih file cadangan</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>berkas lebih besar dari 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Pengaturan branding yang tersimpan tidak dapat dibaca. Penyimpanan dimatikan agar pengaturan itu tidak tertimpa.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Ruang: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%1 dari %2 data diterima</translation>
    </message>
</context>
</TS>

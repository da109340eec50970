<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>เพิ่มเมนู</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>เพิ่มรายการจากเมนู</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>เพิ่ม %1 ลงตะกร้าแล้ว</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>เพิ่มใหม่</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>เพิ่มหมวดหมู่ใหม่</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>เพิ่มเมนูใหม่</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>เพิ่มพนักงาน</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>เพิ่มลงตะกร้า - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>เพิ่มในออเดอร์นี้</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>รายงานขั้นสูง</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>วิเคราะห์ยอดขาย เมนูขายดี และข้อมูลเชิงลึก</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>เมนูทั้งหมด</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>โต๊ะทั้งหมด</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>ข้อมูลแอป</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>ข้อมูลและฟีเจอร์ของแอป</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>เทเบิลบี</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>การตั้งค่าแอป</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>ยอดเฉลี่ยต่อออเดอร์</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>สร้างข้อมูลสำรองแล้ว แต่ยกเลิกการแชร์</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>สำรองฐานข้อมูล</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>ส่งออกและแชร์ข้อมูลของคุณ</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>สร้างข้อมูลสำรองไม่สำเร็จ: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>สำรองและกู้คืน</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>แชร์ข้อมูลสำรองเรียบร้อยแล้ว!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>เมนูขายดี</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>รายละเอียดบิล</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>คำสั่งซื้อ %1 ชำระเงินแล้ว</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>เดือนก่อนหน้า</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>เดือนถัดไป</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>ไม่พบบิล %1</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>สีของแบรนด์</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>บันทึกการตั้งค่าแบรนด์แล้ว!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>ตะกร้าว่างเปล่า</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>ระบบแคชเชียร์</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>เพิ่มหมวดหมู่แล้ว</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>มีหมวดหมู่นี้อยู่แล้ว</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>เปลี่ยนรหัสผ่านผู้ดูแล</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>อัปเดตรหัสผ่านผู้ดูแลของคุณ</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>เปลี่ยนภาษา</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>เปลี่ยนรหัสผ่าน</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>เปลี่ยนบทบาท</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>เปลี่ยนธีม</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>กำลังเปลี่ยนรหัสผ่าน...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>เลือกรูปภาพ</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>เลือกรหัสพนักงานของคุณ</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>เลือกตำแหน่งที่จะบันทึกไฟล์สำรอง (รูปแบบ .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>ล้างวันที่</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>ข้อความปิดท้าย</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>ยืนยันการลบ</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>ลบเมนูนี้หรือไม่?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>ยืนยันรหัสผ่านใหม่</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>อุปกรณ์ที่เชื่อมต่อ</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>การเชื่อมต่อแบบเพียร์แบบเรียลไทม์</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>กำลังปรุง</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
สงวนลิขสิทธิ์</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>ไม่สามารถเปิด App Store ได้</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>จำนวน</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>ออเดอร์ใหม่</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>กำลังสร้างข้อมูลสำรอง...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>รหัสผ่านปัจจุบัน</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>รหัสผ่านปัจจุบันไม่ถูกต้อง</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>ปรับแต่งแบรนด์</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>โลโก้ สี และการออกแบบใบเสร็จ</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>ปรับแต่งแบรนด์</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>รายละเอียดรายวัน</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>ถึงจำนวนคำสั่งซื้อสูงสุดต่ออุปกรณ์ต่อวันแล้ว (999) โปรดติดต่อฝ่ายสนับสนุนหรือใช้อุปกรณ์อื่น</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>การจัดการข้อมูล</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>รหัสผ่านเริ่มต้น: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>ลบหมวดหมู่ “%1” หรือไม่?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>ลบเมนู</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>ลบไม่สำเร็จ</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>ลบ %1 หรือไม่?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>ลบเรียบร้อยแล้ว</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>ถึงครัวแล้ว</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>ครัวยังไม่ยืนยัน</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>ส่งแล้ว</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>เชื่อมต่อ %n อุปกรณ์</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>เพิ่มเมนูแล้ว</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>ลบเมนูแล้ว</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>เมนู</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 เมนู</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>ชื่อเมนู</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>รูปภาพ</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>สถิติการขายของแต่ละเมนูจะแสดงที่นี่เมื่อมีออเดอร์ที่เสร็จสิ้นแล้ว</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>อัปเดตเมนูแล้ว!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>แก้ไขเมนู</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>ไม่สามารถใช้อีเมลได้</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>ใส่รหัสผ่านผู้ดูแล</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>ใส่รหัสผ่านผู้ดูแล</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>ใส่ชื่อหมวดหมู่</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>กรุณาใส่ข้อมูลให้ถูกต้อง</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>กรุณาใส่รหัสผ่านให้ถูกต้อง</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>ใส่รหัสผ่านปัจจุบันแล้วตั้งรหัสผ่านใหม่</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>ใส่รหัสผ่านใหม่</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>ใส่ชื่อร้าน</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>ใส่รหัสผ่านปัจจุบันของคุณ</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>เปลี่ยนรหัสผ่านไม่สำเร็จ: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>โหลดหมวดหมู่ไม่สำเร็จ</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>ข้อผิดพลาด: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>ข้อผิดพลาด: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>บันทึกการตั้งค่าไม่สำเร็จ</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>เช่น ลด 20%</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>เช่น จ.-ศ.</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>เช่น จาน</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>พบออเดอร์เดิม</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>โต๊ะนี้มีออเดอร์ที่ยังไม่ได้ปรุงอยู่ ต้องการเพิ่มรายการในออเดอร์นั้นหรือสร้างออเดอร์ใหม่?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>ลบเมนูไม่สำเร็จ</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>เลือกรูปภาพไม่สำเร็จ: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>บันทึกเมนูไม่สำเร็จ</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>ฟีเจอร์</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 แพลตฟอร์ม (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>ข้อความท้ายใบเสร็จ</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>หมายเหตุทั่วไป</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>ข้อความหัวใบเสร็จ</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>ซ่อนรหัสผ่าน</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>ฮิต</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>ขายดี</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>รหัสผ่านไม่ถูกต้อง กรุณาลองอีกครั้ง</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>ข้อมูล</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>ไม่ถูกต้อง</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>รายการ</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>เพิ่มรายการในออเดอร์ %1 แล้ว</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 รายการ</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>ระบบครัว</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>ธีมสว่าง/มืด</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>จัดการแอปและข้อมูล</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>จัดการหมวดหมู่</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>เพิ่มและลบหมวดหมู่เมนู</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>จัดการเมนู</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>เพิ่ม แก้ไข และลบเมนู</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>จัดการพนักงาน</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>เพิ่ม แก้ไข และลบพนักงาน</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>ด้วยตนเอง</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>ทำเครื่องหมายเป็นเมนูยอดนิยม</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>ทำเครื่องหมายว่าพร้อมเสิร์ฟ</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>คำสั่งซื้อ %1 พร้อมแล้วที่นี่ แต่บันทึกไม่สำเร็จ</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>เดือน</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ อีก %1 รายการ...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>ใหม่</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>เสียงแจ้งคำสั่งซื้อใหม่</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>รหัสผ่านใหม่ไม่ตรงกัน</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>ยังไม่มีหมวดหมู่ กรุณาเพิ่มหมวดหมู่ก่อน</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>ไม่พบอุปกรณ์อื่น ตรวจสอบว่าอุปกรณ์อื่นเปิดใช้งานและเชื่อมต่ออยู่</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>ยังไม่มีข้อมูลเมนู</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>ไม่มีเมนู</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>ไม่มีเมนูที่พร้อมขาย</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>ไม่มีออเดอร์</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1 ไม่ต้องใช้รหัสผ่าน</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>ไม่มีรูปภาพ</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>ไม่มีข้อมูลยอดขาย</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>ไม่มีพนักงาน</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>ยังไม่มีข้อมูลพนักงาน</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>ยังไม่ได้เลือกพนักงาน</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>ของหมด</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>ออเดอร์</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n นาที</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>สั่งออเดอร์ไม่สำเร็จ</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>สั่งอาหาร</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>เลขที่ออเดอร์</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>ออเดอร์</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 ออเดอร์</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>สั่งออเดอร์สำเร็จ</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>สินค้าหมด</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>ชำระแล้ว</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>รหัสผ่านต้องไม่มีช่องว่าง</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>เปลี่ยนรหัสผ่านเรียบร้อยแล้ว!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>รหัสผ่านต้องมีอย่างน้อย 4 ตัวอักษร</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>รหัสผ่านต้องมีอย่างน้อย 4 ตัวอักษรและต้องไม่มีช่องว่าง</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>ชำระเงินไม่สำเร็จ</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>ชำระเงินเรียบร้อยแล้ว</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>รอชำระ</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>เลือกวันที่</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>แพลตฟอร์ม</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>กรุณาเพิ่มพนักงานก่อน</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>กรุณายืนยันรหัสผ่านใหม่</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>กรุณาใส่รหัสผ่านปัจจุบัน</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>กรุณาใส่ชื่อเมนู</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>กรุณาใส่รหัสผ่านใหม่</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>กรุณาใส่รหัสผ่าน</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>กรุณาใส่หมายเลขโต๊ะ</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>กรุณาเลือกหมวดหมู่</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>กรุณาส่งความคิดเห็นของคุณมาที่:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>แล้วพบกันใหม่!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>เครื่องดื่มแอลกอฮอล์</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>เครื่องดื่ม</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>ของหวาน</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>ปลา</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>จานหลัก</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>เนื้อสัตว์</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>เครื่องเคียง</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>ซุป</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>ผัก</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>เตรียมและปรุงออเดอร์</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>ราคา</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>สีหลัก</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>ชำระเงิน</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>ชำระเงินสำหรับ %1 หรือไม่?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>รับชำระเงินและเช็กบิล</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>โปรโมชัน</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (โปรโมชัน: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>โปรโมชัน</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>ข้อมูลโปรโมชัน</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>โปรโมชัน (ไม่บังคับ)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>ช่วงเวลาโปรโมชัน</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>ราคาโปรโมชัน</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>ช่วยเราปรับปรุงแอปด้วยการให้คะแนนใน App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>ให้คะแนนแอปนี้</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>พร้อมเสิร์ฟ</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>ส่งข้อความแบบเรียลไทม์</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>การออกแบบใบเสร็จ</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>สเต๊กเนื้อ</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>ออเดอร์ #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>โซดา</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>โต๊ะ 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>รวม: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>ใส่รหัสผ่านใหม่อีกครั้ง</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>ลบรูปภาพ</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>รายงานและการวิเคราะห์</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>จำเป็น</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>ข้อมูลร้าน</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>โลโก้ร้าน</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>ชื่อร้าน</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>อัปเดตชื่อร้านแล้ว</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>ยกเลิกการกู้คืนหรือกู้คืนไม่สำเร็จ</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>กู้คืนฐานข้อมูล</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>ข้อมูลปัจจุบันทั้งหมดจะถูกแทนที่ด้วยข้อมูลสำรอง และไม่สามารถย้อนกลับได้

ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>นำเข้าข้อมูลจากไฟล์สำรอง</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>กู้คืนฐานข้อมูลไม่สำเร็จ: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>กู้คืนฐานข้อมูลเรียบร้อยแล้ว!

กรุณาเปิดแอปใหม่เพื่อให้การเปลี่ยนแปลงมีผล</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>กำลังกู้คืนฐานข้อมูล...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>แคชเชียร์</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>ครัว</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>รับออเดอร์</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>รับออเดอร์ที่โต๊ะ</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>ยอดขาย</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>แนวโน้มยอดขาย</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>บันทึกการเปลี่ยนแปลง</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>สีรอง</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>ความปลอดภัย</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>เลือกวันที่</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>เลือกสี</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>เลือกวันที่เพื่อดูบิล</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>วันที่เลือก: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>เลือกบทบาทของคุณ</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>ส่งความคิดเห็น</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>แบ่งปันความคิดเห็นและข้อเสนอแนะของคุณ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>แสดงหมวดหมู่</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>หมด</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>พนักงาน</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>เพิ่มพนักงานแล้ว</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>รหัสพนักงาน</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>มีรหัสพนักงานนี้อยู่แล้ว</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>ชื่อพนักงาน</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>ตัวชี้วัดผลงานพนักงาน</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>สถิติผลงานพนักงานจะแสดงที่นี่เมื่อมีออเดอร์ที่เสร็จสิ้นแล้ว</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>กำลังเชื่อมต่อ…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>การเชื่อมต่อขาดหาย – กำลังเชื่อมต่อใหม่…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>สำเร็จ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>ซิงค์ไม่สำเร็จ: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>กำลังซิงค์กับอุปกรณ์...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>ส่งคำขอซิงค์ไปยังอุปกรณ์ %1 เครื่องแล้ว</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>ซิงค์</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>ซิงค์กับอุปกรณ์อื่น</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>ซิงค์ข้อมูลระหว่างอุปกรณ์</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>การตั้งค่าระบบ</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>โต๊ะ</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>หมายเลขโต๊ะ</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>โต๊ะ %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>แตะปุ่ม + ด้านล่างเพื่อเพิ่มเมนูแรกของคุณ</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>งดจำหน่ายชั่วคราว</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>ขอบคุณที่มาใช้บริการ!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>ข้อความขอบคุณ</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>ตามระบบ</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>การดำเนินการนี้ต้องใช้สิทธิ์ผู้ดูแล</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>รวม</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>ราคารวม</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>รายได้รวม</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 ภาษา</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>หน่วย</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>กำลังตรวจสอบ...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>พนักงานเสิร์ฟ</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>ระบบรับออเดอร์</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>สัปดาห์</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>ยินดีต้อนรับสู่เทเบิลบี</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>ต้องใส่รหัสผ่านปัจจุบันก่อนจึงจะเปลี่ยนรหัสผ่านได้</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>ไม่สามารถเพิ่มหมวดหมู่ได้</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (ถูกลบแล้ว)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>หมวดหมู่นี้มีอาหารชื่อนี้อยู่แล้ว</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>ไม่มีอาหารนี้แล้ว</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>ต้องไม่ติดลบ</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>ไฟล์นี้ไม่ใช่รูปภาพ</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>ไม่สามารถเพิ่มพนักงานได้</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าได้</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>ใส่รหัสผ่านผิดหลายครั้งเกินไป ลองอีกครั้งใน %1 วินาที</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>ไม่สามารถเปลี่ยนรหัสผ่านได้</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>รหัสผ่านผู้ดูแลยังเป็นรหัสเริ่มต้น โปรดเปลี่ยนรหัสผ่าน</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>อุปกรณ์นี้ใช้คีย์ร้านอาหารที่มีมาในตัว โปรดตั้งคีย์ของคุณเองในทุกอุปกรณ์</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>คีย์ร้านอาหาร</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>คีย์ที่อุปกรณ์ทุกเครื่องของร้านใช้ร่วมกัน</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>อุปกรณ์ทุกเครื่องของร้านนี้ต้องใช้คีย์เดียวกัน อุปกรณ์ที่ใช้คีย์อื่นจะอ่านข้อความของอุปกรณ์นี้ไม่ได้ และอุปกรณ์นี้ก็อ่านข้อความของอุปกรณ์เหล่านั้นไม่ได้</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>คีย์ปัจจุบัน</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>สร้างคีย์ใหม่</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>ใช้คีย์นี้</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>คีย์จากอุปกรณ์อื่น</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>ใช้คีย์ที่พิมพ์</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>โปรดป้อนคีย์</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>คีย์ต้องมีอย่างน้อย %1 ตัวอักษร</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>นี่คือคีย์ที่มีมาในตัว โปรดเลือกคีย์อื่น</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>บันทึกคีย์ร้านอาหารแล้ว โปรดใช้คีย์เดียวกันในทุกอุปกรณ์</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>ไม่สามารถบันทึกคีย์ได้</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>ไม่มีอุปกรณ์ใดตอบกลับทันเวลา โปรดตรวจสอบว่าอุปกรณ์อื่นทำงานอยู่และใช้คีย์ร้านอาหารเดียวกัน</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>อุปกรณ์ตอบกลับ %1 จาก %2 เครื่อง ไม่มีข้อมูลใหม่ให้รวม</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>อุปกรณ์ตอบกลับ %1 จาก %2 เครื่อง เมนูใหม่: %3, เมนูที่เปลี่ยน: %4, หมวดหมู่ใหม่: %5, พนักงานใหม่: %6, บิลใหม่หรือที่เปลี่ยน: %7</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>ไม่สามารถรวมข้อมูลของอุปกรณ์อื่นได้</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>อังกฤษ</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>จีน (ตัวย่อ)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>จีน (ตัวเต็ม)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>เกาหลี</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>ไทย</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>เวียดนาม</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>สเปน</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>โปรตุเกส</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>เยอรมัน</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>ฝรั่งเศส</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>เช็ก</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>อินโดนีเซีย</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>รัสเซีย</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>ฮินดี</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>ทมิฬ</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>มาเลย์</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>ยูเครน</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>อิตาลี</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>โปแลนด์</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>สโลวัก</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>อาหรับ</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>ส่งออก CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>บันทึกรายงานแล้ว: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>ไม่สามารถบันทึกรายงานได้: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>จำนวนเงิน</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>เมนู</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>รายได้</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>ยาวเกินไป: ไม่เกิน %1 ตัวอักษร</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>ใหญ่เกินกว่าจะส่งไปยังอุปกรณ์อื่น การเปลี่ยนแปลงจะอยู่ในอุปกรณ์นี้เท่านั้น</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>ไม่พบไฟล์ฐานข้อมูล</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>ไม่สามารถเขียนไฟล์สำรองข้อมูลได้</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>ไม่พบไฟล์สำรองข้อมูล</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>ไฟล์ที่เลือกไม่ใช่ไฟล์ zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>ไม่พบไฟล์ฐานข้อมูลในข้อมูลสำรอง</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>ฐานข้อมูลในข้อมูลสำรองมีขนาดเกิน %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>ข้อมูลสำรองไม่มีฐานข้อมูล Tablebee ที่สมบูรณ์</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>ข้อมูลสำรองนี้สร้างจาก Tablebee เวอร์ชันที่ใหม่กว่า</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>ไม่สามารถนำฐานข้อมูลที่กู้คืนมาใช้ได้ ข้อมูลปัจจุบันไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>บันทึกข้อมูลสำรอง</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>เลือกไฟล์สำรองข้อมูล</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>ไฟล์มีขนาดใหญ่กว่า 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าแบรนด์ที่บันทึกไว้ได้ ปิดการบันทึกไว้เพื่อไม่ให้เขียนทับ</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>ห้อง: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>ได้รับ %1 จาก %2 รายการ</translation>
    </message>
</context>
</TS>

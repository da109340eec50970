<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Thêm món</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Thêm món từ thực đơn</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>Đã thêm %1 vào giỏ hàng</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Thêm mới</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Thêm danh mục mới</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Thêm món mới</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Thêm nhân viên</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Thêm vào giỏ - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Thêm vào đơn này</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Báo cáo nâng cao</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Phân tích doanh số, món bán chạy và thông tin chi tiết</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Tất cả món</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Tất cả bàn</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Thông tin ứng dụng</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Thông tin và tính năng của ứng dụng</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Cài đặt ứng dụng</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Trung bình mỗi đơn</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Đã tạo bản sao lưu nhưng việc chia sẻ đã bị hủy</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Sao lưu cơ sở dữ liệu</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Xuất và chia sẻ dữ liệu của bạn</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Lỗi khi tạo bản sao lưu: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Sao lưu và khôi phục</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Đã chia sẻ bản sao lưu thành công!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Thông tin cơ bản</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Món bán chạy</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Chi tiết hóa đơn</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Đơn hàng %1 đã được thanh toán</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Tháng trước</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Tháng sau</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Không tìm thấy hóa đơn %1</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Màu thương hiệu</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Đã lưu cài đặt thương hiệu!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Giỏ hàng trống</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Phân hệ thu ngân</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Danh mục</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Đã thêm danh mục</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Danh mục đã tồn tại</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Đổi mật khẩu quản trị</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Cập nhật mật khẩu quản trị của bạn</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Đổi vai trò</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Đổi giao diện</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Đang đổi mật khẩu...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Chọn mã nhân viên của bạn</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Chọn nơi lưu tệp sao lưu (định dạng .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Xóa ngày</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Lời kết</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Xác nhận xóa</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Xóa món này?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Xác nhận mật khẩu mới</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Thiết bị đã kết nối</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Kết nối ngang hàng theo thời gian thực</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Đang nấu</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Bảo lưu mọi quyền.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Không thể mở cửa hàng ứng dụng</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Số lượng</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Đơn mới</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Đang tạo bản sao lưu...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Mật khẩu hiện tại</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Mật khẩu hiện tại không đúng</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Tùy chỉnh thương hiệu</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, màu sắc và mẫu hóa đơn riêng</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Tùy chỉnh thương hiệu</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Chi tiết theo ngày</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Đã đạt số đơn tối đa mỗi thiết bị mỗi ngày (999). Hãy liên hệ bộ phận hỗ trợ hoặc dùng thiết bị khác.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Quản lý dữ liệu</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Mật khẩu mặc định: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Xóa danh mục “%1”?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Xóa món</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Xóa thất bại</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Xóa %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Đã xóa thành công</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>Đã đến bếp</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Bếp chưa xác nhận</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>Đã kết nối %n thiết bị</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Đã thêm món</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Đã xóa món</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Món ăn</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 món</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Tên món</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Ảnh</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Thống kê bán hàng theo món sẽ hiển thị ở đây khi có đơn đã hoàn tất</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Đã cập nhật món!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Sửa món</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>Không có email</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Nhập mật khẩu quản trị</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Nhập mật khẩu quản trị</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Vào</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Nhập tên danh mục</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Vui lòng nhập đúng thông tin</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Vui lòng nhập đúng mật khẩu</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Nhập mật khẩu hiện tại và chọn mật khẩu mới</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Nhập tên nhà hàng</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Nhập mật khẩu hiện tại của bạn</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Lỗi khi đổi mật khẩu: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Lỗi khi tải danh mục</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Lỗi: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Lỗi: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Lỗi khi lưu cài đặt</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>VD: giảm 20%</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>VD: T2-T6</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>VD: đĩa</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Đã có đơn cho bàn này</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Bàn này đang có một đơn chưa được nấu. Bạn muốn thêm món vào đơn đó hay tạo đơn mới?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Không thể xóa món</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Không thể chọn ảnh: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Không thể lưu món</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Tính năng</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 nền tảng (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Lời chân trang</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Ghi chú chung</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Lời đầu trang</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Ẩn mật khẩu</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>HOT</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Bán chạy</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Mật khẩu không đúng. Vui lòng thử lại.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Không hợp lệ</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Món</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Đã thêm món vào đơn %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 món</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Phân hệ bếp</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Giao diện sáng/tối</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Quản lý ứng dụng và dữ liệu</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Quản lý danh mục</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Thêm và xóa danh mục món</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Quản lý món</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Thêm, sửa và xóa món</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Quản lý nhân viên</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Thêm, sửa và xóa nhân viên</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Đánh dấu là món nổi bật</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Đánh dấu đã xong</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Đơn %1 đã sẵn sàng tại đây nhưng không lưu được</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Tháng</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 món khác...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>MỚI</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Âm báo đơn mới</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Mật khẩu mới không khớp</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Chưa có danh mục nào. Vui lòng thêm danh mục trước.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Không tìm thấy thiết bị nào khác. Hãy đảm bảo các thiết bị khác đang chạy và đã kết nối.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Chưa có dữ liệu món</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Không có món</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Không có món nào</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Không có đơn</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1 không cần mật khẩu</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Không có ảnh</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Không có dữ liệu doanh số</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Không có nhân viên</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Chưa có dữ liệu nhân viên</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Chưa chọn nhân viên</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Hết hàng</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Đơn</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>Đặt món thất bại</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Gọi món</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Mã đơn</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Đơn hàng</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 đơn</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Đặt món thành công</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Hết hàng</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Đã thanh toán</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Mật khẩu không được chứa khoảng trắng</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Đổi mật khẩu thành công!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Mật khẩu phải có ít nhất 4 ký tự</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Mật khẩu phải có ít nhất 4 ký tự và không được chứa khoảng trắng</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Mật khẩu không khớp</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Thanh toán thất bại</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Thanh toán thành công</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Chưa thanh toán</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Chọn ngày</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Nền tảng</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Vui lòng thêm nhân viên trước</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Vui lòng xác nhận mật khẩu mới</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Vui lòng nhập mật khẩu hiện tại</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Vui lòng nhập tên món</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Vui lòng nhập mật khẩu mới</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Vui lòng nhập mật khẩu</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Vui lòng nhập số bàn</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Vui lòng chọn danh mục</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Vui lòng gửi góp ý của bạn đến:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Hẹn gặp lại quý khách!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Đồ uống có cồn</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Đồ uống</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Tráng miệng</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Cá</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Món chính</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Thịt</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Món phụ</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Canh/Súp</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Rau</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Chuẩn bị và nấu các đơn</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Giá</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Màu chính</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Thanh toán</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Thanh toán cho đơn %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Thu tiền và thanh toán</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>KM</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Khuyến mãi: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Khuyến mãi</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Thông tin khuyến mãi</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Khuyến mãi (không bắt buộc)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Thời gian khuyến mãi</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Giá khuyến mãi</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Giúp chúng tôi cải thiện bằng cách đánh giá trên App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Đánh giá ứng dụng</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Đã xong</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Nhắn tin thời gian thực</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Mẫu hóa đơn</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Bít tết bò</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Đơn #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Nước ngọt có ga</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Bàn 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Tổng cộng: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Xóa ảnh</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Báo cáo và phân tích</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Bắt buộc</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Thông tin nhà hàng</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo nhà hàng</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Tên nhà hàng</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Đã cập nhật tên nhà hàng</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Đã hủy hoặc khôi phục thất bại</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Khôi phục cơ sở dữ liệu</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Thao tác này sẽ thay thế toàn bộ dữ liệu hiện tại bằng dữ liệu sao lưu và không thể hoàn tác.

Bạn có muốn tiếp tục?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Nhập dữ liệu từ tệp sao lưu</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Lỗi khi khôi phục cơ sở dữ liệu: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Khôi phục cơ sở dữ liệu thành công!

Vui lòng khởi động lại ứng dụng để áp dụng thay đổi.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Đang khôi phục cơ sở dữ liệu...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Thu ngân</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Bếp</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Gọi món</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Nhận gọi món tại bàn</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Doanh số</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Xu hướng doanh số</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Màu phụ</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Bảo mật</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Chọn ngày</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Chọn màu</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Chọn ngày để xem hóa đơn</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Đã chọn: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Chọn vai trò của bạn</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Gửi góp ý</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Chia sẻ suy nghĩ và đề xuất của bạn</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Hiện danh mục</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Hiện mật khẩu</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Hết món</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Nhân viên</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Đã thêm nhân viên</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Mã nhân viên</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Mã nhân viên đã tồn tại</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Tên nhân viên</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Chỉ số hiệu suất nhân viên</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Thống kê hiệu suất nhân viên sẽ hiển thị ở đây khi có đơn đã hoàn tất</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>Mất kết nối – đang kết nối lại…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Thành công</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Đồng bộ thất bại: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Đang đồng bộ với các thiết bị...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Đã gửi yêu cầu đồng bộ đến %1 thiết bị</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Đồng bộ với thiết bị khác</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Đồng bộ dữ liệu giữa các thiết bị</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Mặc định hệ thống</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Cài đặt hệ thống</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Bàn</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Số bàn</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Bàn %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Nhấn nút + bên dưới để thêm món đầu tiên</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Tạm ngừng phục vụ</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Cảm ơn quý khách đã dùng bữa tại nhà hàng!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Lời cảm ơn</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Thao tác này cần quyền quản trị</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Tổng cộng</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Tổng tiền</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Tổng doanh thu</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 ngôn ngữ</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Đang xác minh...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Phục vụ</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Phân hệ gọi món</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Tuần</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Chào mừng đến với Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Bạn cần nhập mật khẩu hiện tại để đổi mật khẩu</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Không thể thêm danh mục</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (đã xóa)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>Danh mục này đã có món ăn cùng tên</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Món ăn này không còn tồn tại</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Không được là số âm</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>tệp không phải là hình ảnh</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Không thể thêm nhân viên</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Không thể lưu cài đặt.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Nhập sai mật khẩu quá nhiều lần. Thử lại sau %1 giây.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Không thể đổi mật khẩu.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Mật khẩu quản trị vẫn là mật khẩu ban đầu. Vui lòng đổi mật khẩu.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Thiết bị này đang dùng khóa nhà hàng có sẵn. Hãy đặt khóa riêng trên mọi thiết bị.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Khóa nhà hàng</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Khóa mà mọi thiết bị của nhà hàng dùng chung</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Mọi thiết bị của nhà hàng này phải dùng cùng một khóa. Thiết bị có khóa khác không đọc được tin nhắn của thiết bị này, và thiết bị này cũng không đọc được tin nhắn của chúng.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Khóa hiện tại</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Tạo khóa mới</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Dùng khóa này</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Khóa từ thiết bị khác</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Dùng khóa đã nhập</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Vui lòng nhập khóa</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Khóa phải có ít nhất %1 ký tự</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Đây là khóa có sẵn. Hãy chọn khóa khác.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Đã lưu khóa nhà hàng. Hãy dùng cùng khóa trên mọi thiết bị.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Không thể lưu khóa.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Không có thiết bị nào trả lời kịp. Hãy kiểm tra các thiết bị khác đang chạy và dùng cùng khóa nhà hàng.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%1 trên %2 thiết bị đã trả lời. Không có gì mới để hợp nhất.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%1 trên %2 thiết bị đã trả lời. Món mới: %3, món đã đổi: %4, danh mục mới: %5, nhân viên mới: %6, hóa đơn mới hoặc đã đổi: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Không thể hợp nhất dữ liệu của các thiết bị khác.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Tiếng Trung (Giản thể)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Tiếng Trung (Phồn thể)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Tiếng Indonesia</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Tiếng Tamil</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Tiếng Mã Lai</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Tiếng Slovak</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Xuất CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Đã lưu báo cáo: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Không thể lưu báo cáo: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Món</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Doanh thu</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Quá dài: tối đa %1 ký tự</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Quá lớn để gửi tới các thiết bị khác; thay đổi chỉ được giữ trên thiết bị này</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Không tìm thấy tệp cơ sở dữ liệu</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Không thể ghi tệp sao lưu</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Không tìm thấy tệp sao lưu</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Tệp đã chọn không phải là tệp nén zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>Không tìm thấy tệp cơ sở dữ liệu trong bản sao lưu</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>Cơ sở dữ liệu trong bản sao lưu lớn hơn %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Bản sao lưu không chứa cơ sở dữ liệu Tablebee còn nguyên vẹn</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Bản sao lưu được tạo bởi phiên bản Tablebee mới hơn</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Không thể đặt cơ sở dữ liệu đã khôi phục vào chỗ; dữ liệu hiện tại không thay đổi</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Lưu bản sao lưu</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Chọn tệp sao lưu</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>tệp lớn hơn 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Không thể đọc cài đặt thương hiệu đã lưu. Đã tắt lưu để không ghi đè lên chúng.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Phòng: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>Đã nhận %1 trên %2 bản ghi</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>新增餐點</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>從菜單新增餐點</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>已將%1加入購物車</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>新增</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>新增分類</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>新增餐點</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>新增員工</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>加入購物車 - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>加入此訂單</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>進階報表</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>銷售分析、熱銷餐點與營運洞察</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>全部餐點</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>全部桌位</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>應用程式資訊</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>應用程式資訊與功能</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>桌蜂</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>應用程式設定</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>平均訂單金額</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>備份已建立，但已取消分享</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>備份資料庫</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>匯出並分享您的資料</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>建立備份時發生錯誤：%1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>備份與還原</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>備份分享成功！</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>基本資訊</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>熱銷餐點</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>帳單明細</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>訂單 %1 已付款</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>上個月</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>下個月</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>找不到帳單 %1</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>品牌顏色</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>品牌設定已儲存！</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>購物車是空的</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>收銀模組</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>分類</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>分類</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>已新增分類</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>分類已存在</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>變更管理員密碼</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>更新您的管理員密碼</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>變更語言</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>切換角色</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>變更主題</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>正在變更密碼…</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>選擇相片</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>請選擇您的員工編號</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>選擇備份檔（.zip格式）的儲存位置</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>清除日期</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>結語</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>確認刪除</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>要刪除這道餐點嗎？</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>確認新密碼</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>已連線裝置</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>即時點對點連線</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>製作中</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
保留所有權利。</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>無法開啟應用程式商店</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>數量</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>新增訂單</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>正在建立備份…</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>目前密碼</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>目前密碼不正確</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>自訂品牌</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>標誌、顏色與自訂收據設計</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>自訂品牌</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>每日明細</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>已達到每台裝置每日訂單上限（999）。請聯絡客服或使用其他裝置。</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>資料管理</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>預設密碼：%1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>要刪除分類「%1」嗎？</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>刪除餐點</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>刪除失敗</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>要刪除%1嗎？</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>刪除成功</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>已送達廚房</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>廚房未確認</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>已連線 %n 台裝置</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>已新增餐點</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>已刪除餐點</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>餐點</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1道餐點</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>餐點名稱</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>有已完成的訂單後，餐點銷售統計會顯示在這裡</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>餐點已更新！</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>編輯餐點</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>無法使用電子郵件</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>輸入管理員密碼</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>請輸入管理員密碼</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>進入</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>請輸入分類名稱</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>請輸入正確的資訊</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>請輸入正確的密碼</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>請輸入目前密碼並設定新密碼</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>請輸入新密碼</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>請輸入餐廳名稱</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>請輸入目前密碼</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>變更密碼時發生錯誤：%1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>載入分類時發生錯誤</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>儲存設定時發生錯誤</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>例如：八折</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>例如：週一至週五</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>例如：盤</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>發現未完成的訂單</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>這張桌子已有一筆尚未製作的訂單。要將餐點加入該訂單，還是建立新訂單？</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>刪除餐點失敗</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>選擇圖片失敗：%1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>儲存餐點失敗</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5個平台（iOS、Android、macOS、Windows、Linux）</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>頁尾訊息</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>整單備註</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>頁首訊息</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>隱藏密碼</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>歷史紀錄</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>熱賣</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>熱銷</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>密碼錯誤，請再試一次。</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>餐點</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>已將餐點加入訂單%1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1項</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>廚房模組</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>淺色／深色主題</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>管理應用程式與資料</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>管理分類</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>新增和刪除餐點分類</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>管理餐點</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>新增、編輯和刪除餐點</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>管理員工</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>新增、編輯和刪除員工</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>標記為熱門餐點</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>標記為已完成</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>訂單 %1 已在此標示為完成，但無法儲存</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>另有%1項…</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>新品</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>新訂單提示音</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>兩次輸入的新密碼不一致</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>目前沒有分類，請先新增分類。</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>找不到其他裝置。請確認其他裝置正在執行並已連線。</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>尚無餐點資料</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>沒有餐點</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>沒有可供應的餐點</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>沒有訂單</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1不需要密碼</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>沒有相片</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>沒有銷售資料</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>沒有員工</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>尚無員工資料</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>未選擇員工</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>無庫存</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>訂單</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>下單失敗</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>點餐</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>訂單編號</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>訂單</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1筆訂單</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>下單成功</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>缺貨</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>已付款</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>密碼不可包含空格</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>密碼變更成功！</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>密碼至少需要4個字元</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>密碼至少需要4個字元，且不可包含空格</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>付款失敗</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>付款成功</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>待付款</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>選擇日期</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>請先新增員工</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>請確認新密碼</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>請輸入目前密碼</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>請輸入餐點名稱</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>請輸入新密碼</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>請輸入桌號</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>請選擇分類</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>請將您的意見回饋寄至：
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>歡迎再次光臨！</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>酒類</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>飲品</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>甜點</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>魚類</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>主餐</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>肉類</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>配菜</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>湯品</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>蔬菜</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>備餐與製作訂單</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>主要顏色</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>結帳</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>要為訂單%1結帳嗎？</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>收款與結帳</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>促銷</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation>（促銷價：$%1）</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>促銷</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>促銷資訊</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>促銷（選填）</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>促銷期間</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>促銷價</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>在App Store評分，協助我們改進</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>為此應用程式評分</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>已完成</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>即時訊息</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>收據設計</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>牛排</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>訂單 #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>汽水</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>5號桌</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>總計：$26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>再次輸入新密碼</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>移除相片</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>報表與分析</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>必填</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>餐廳資訊</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>餐廳標誌</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>餐廳名稱</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>餐廳名稱已更新</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>還原已取消或失敗</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>還原資料庫</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>這會以備份資料取代目前所有資料，且此動作無法復原。

要繼續嗎？</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>從備份檔匯入資料</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>還原資料庫時發生錯誤：%1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>資料庫還原成功！

請重新啟動應用程式以套用變更。</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>正在還原資料庫…</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>櫃檯</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>廚房</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>點餐</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>在餐桌旁點餐</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>銷售額</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>銷售趨勢</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>儲存變更</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>次要顏色</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>選擇日期</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>選擇顏色</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>選擇日期以查看帳單</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>已選擇：%1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>請選擇您的角色</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>分享您的想法與建議</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>顯示全部</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>顯示分類</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>已售完</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>員工</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>已新增員工</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>員工編號</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>員工編號已存在</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>員工姓名</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>員工績效指標</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>有已完成的訂單後，員工績效統計會顯示在這裡</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>連線已中斷 – 正在重新連線…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>同步失敗：%1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>正在與裝置同步…</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>已向%1台裝置傳送同步要求</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>與其他裝置同步</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>在裝置之間同步資料</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>系統預設</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>系統設定</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>桌號</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>桌號</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>%1號桌</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>點選下方的「+」按鈕新增第一道餐點</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>暫停供應</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>感謝您的蒞臨！</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>感謝詞</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>跟隨系統</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>此動作需要管理員權限</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>總價</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>總營收</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22種語言</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>正在驗證…</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>服務生</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>點餐模組</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>歡迎使用桌蜂</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>必須輸入目前密碼才能變更密碼</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>無法新增分類</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1（已刪除）</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>此分類中已有同名菜品</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>此菜品已不存在</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>不能為負數</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>該檔案不是圖片</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>無法新增員工</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>無法儲存此設定。</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>密碼錯誤次數過多。請於 %1 秒後再試。</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>無法變更密碼。</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>管理員密碼仍是初始密碼。請變更。</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>此裝置使用內建的餐廳金鑰。請在每部裝置上設定您自己的金鑰。</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>餐廳金鑰</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>餐廳所有裝置共用的金鑰</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>本餐廳的每部裝置都必須使用相同的金鑰。使用其他金鑰的裝置無法讀取本裝置的訊息，本裝置也無法讀取它們的訊息。</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>目前金鑰</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>產生新金鑰</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>使用此金鑰</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>來自其他裝置的金鑰</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>使用輸入的金鑰</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>請輸入金鑰</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>金鑰至少需要 %1 個字元</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>這是內建金鑰。請選擇其他金鑰。</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>餐廳金鑰已儲存。請在每部裝置上使用相同的金鑰。</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>無法儲存金鑰。</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>沒有裝置及時回應。請確認其他裝置正在執行並使用相同的餐廳金鑰。</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%2 部裝置中有 %1 部回應。沒有需要合併的新資料。</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%2 部裝置中有 %1 部回應。新菜色：%3，已變更菜色：%4，新類別：%5，新員工：%6，新增或已變更帳單：%7。</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>無法合併其他裝置的資料。</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>簡體中文</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>泰文</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>越南文</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>捷克文</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>印尼文</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>印地文</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>泰米爾文</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>馬來文</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>烏克蘭文</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>斯洛伐克文</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>匯出 CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>報表已儲存：%1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>無法儲存報表：%1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>菜品</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>營業額</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>過長：最多 %1 個字元</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>太大，無法傳送到其他裝置；此變更僅保留在本裝置上</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>找不到資料庫檔案</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>無法寫入備份檔案</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>找不到備份檔案</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>所選檔案不是 zip 壓縮檔</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>備份中找不到資料庫檔案</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>備份中的資料庫大於 %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>備份中沒有完好的 Tablebee 資料庫</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>此備份由較新版本的 Tablebee 建立</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>無法放置還原的資料庫；目前的資料未變更</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>儲存備份</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>選擇備份檔案</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>檔案大於 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>無法讀取已儲存的品牌設定。已關閉儲存，以免將其覆寫。</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>房間：%1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>已接收 %1 / %2 筆記錄</translation>
    </message>
</context>
</TS>

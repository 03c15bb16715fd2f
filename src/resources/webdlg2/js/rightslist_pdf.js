// The PDF rights list: its rights, no debounce, other usage records and no module events.
window.rightsListConfig = {
    allRights: [2, 3, 4, 5, 6, 7, 10, 11, 12, 13],
    sensitiveRights: [10, 11, 12, 13],
    debounce: false,
    pdf: true,
    callbackDelay: 20
};
